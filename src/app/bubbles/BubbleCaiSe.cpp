/*
 * Animates the fish on the bubble and changes the colour under it. The idle blink, the turn's
 * change and the exit all act on the same sprite, attachItem; the blink starts once the colours
 * are set and resumes after each change.
 */
#include "app/bubbles/BubbleCaiSe.h"

#include "app/model/AnimationFrame.h"
#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr int FLYING_FISH_ZORDER = 1500;

Action fishFrames(const std::vector<int>& frames, double duration) {
    return AnimationFrame::createAnimation("", "animation_bubble_caise", frames, duration);
}

}  // namespace

BubbleCaiSe::BubbleCaiSe(BubbleTypeCode code)
    : TintedBubble(code, "animation_bubble_caise_1.png"),
      blink(*attachItem, fishFrames({1, 4, 5, 4, 1}, 0.1)) {}

void BubbleCaiSe::initial(const BubbleTypeTable& colors) {
    TintedBubble::initial(colors);
    blink.start();
}

// The new colour counts at once, though it shows only when the fish has puffed up over the old one.
void BubbleCaiSe::everyTurnAction(PlayScene& scene) {
    value = scene.getBoard()->getBubbleTypeTable().drawOtherThan(value, engine().random());
    playSound(AudioSoundName::bubbleCaiSe);
    // Cuts off the blink, and also a change still under way. The pending showColor is then lost,
    // but the new sequence reads value when it gets there and so shows the latest colour.
    attachItem->stopAllActions();
    attachItem->run(sequence(fishFrames({1, 2, 3}, 0.06), call([this] { showColor(value); }), wait(0.1),
                             fishFrames({3, 2, 1}, 0.06), call([this] { blink.start(); })));
}

void BubbleCaiSe::onRemoveAnimation(PlayScene& scene, bool withScore) {
    Sprite& fish = *attachItem;
    liftOntoScene(fish, scene, FLYING_FISH_ZORDER);
    // Off the board the fish no longer inherits the board's turn, so it takes over the parent's
    // rotation to keep its tilt.
    fish.setRotation(getParent()->getRotation());
    fish.run(sequence(spawn(scaleTo(0.3, 0), fadeOut(0.3)), removeSelf()));
    popWithoutSwell(scene, withScore);
}

void BubbleCaiSe::onDrop(PlayScene& scene, DropDirection direction) {
    attachItem->stopAllActions();
    TintedBubble::onDrop(scene, direction);
}

}  // namespace hexwick
