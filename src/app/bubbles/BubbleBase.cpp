/*
 * Chooses the body picture for a type code and offers the pops and effects that the kinds of
 * bubble build on. The constructor passes the code and its picture to Piece; showColor later goes
 * through the same table. Both ways of popping play the same sound and end in pop, and differ only
 * in the swelling.
 */
#include "app/bubbles/BubbleBase.h"

#include <string>

#include "app/model/AnimationFrame.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

std::string getBodyFrame(BubbleTypeCode code) {
    // A colour code is drawn by its place within its kind, less one: place 3 gives bubbles_2.png,
    // whichever kind it belongs to.
    if (const auto kind = Level::getColorKind(code)) {
        return "bubbles_" + std::to_string(*Level::indexIn(*kind, code) - 1) + ".png";
    }
    if (Level::isAnimalBubble(code)) return "bubble_air_1.png";
    switch (code) {
        case Level::BUBBLE_SPE_DU:
        case Level::BUBBLE_SPE_CAISE:
        case Level::BUBBLE_SPE_BOSS: return "bubble_air_1.png";
        case Level::BUBBLE_SPE_DIANCI: return "bubbles_spe_3.png";
        case Level::BUBBLE_SPE_MUBAN: return "bubbles_spe_4.png";
        case Level::BUBBLE_SPE_XUANWO: return "bubbles_spe_5.png";
        case Level::BUBBLE_SPE_HETUN: return "animation_bubble_puffer_1.png";
        case Level::BUBBLE_SPE_WUZEI: return "animation_bubble_wuzei_1.png";
        case Level::BUBBLE_SPE_ADDBUBBLE: return "bubbles_addbubble.png";
        case Level::BUBBLE_SPE_ADDTIME: return "bubbles_addtime.png";
        case Level::BUBBLE_SPE_PEARL: return "bubbles_pearl_1.png";
        case Level::BUBBLE_SPE_DUO: return "bubbles_duo.png";
        default: return "bubbles_null.png";
    }
}

}  // namespace

BubbleBase::BubbleBase(BubbleTypeCode code) : Piece(code, getBodyFrame(code)) {}

void BubbleBase::showColor(BubbleTypeCode color) {
    // Changes the picture alone: value stays as it was, so a caller that recolours the bubble sets
    // that itself.
    setFrame(getBodyFrame(color));
}

Sprite& BubbleBase::playInPlace(const char* animation, int frames, double duration, int zorder) {
    // Hung on the parent, the effect does not swell or vanish with the bubble, but the bubble must
    // have a parent by now. The duration is that of one frame.
    return AnimationFrame::createSingleAnimation(*getParent(), {.frameName = animation,
                                                                .frameTable = AnimationFrame::upTo(frames),
                                                                .duration = duration,
                                                                .position = getPosition(),
                                                                .zorder = zorder});
}

Action BubbleBase::swell() {
    return scaleTo(0.15, 1.2);
}

void BubbleBase::onRemoveAnimation(PlayScene& scene, bool withScore) {
    playSound(AudioSoundName::bubbleRemove);
    pop(scene, withScore, swell());
}

void BubbleBase::popWithoutSwell(PlayScene& scene, bool withScore) {
    playSound(AudioSoundName::bubbleRemove);
    pop(scene, withScore);
}

}  // namespace hexwick
