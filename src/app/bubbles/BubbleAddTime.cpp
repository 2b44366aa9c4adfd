/*
 * Turns the bubble into extra time in two steps. A landing beside it or a removal leads to
 * collect, which frees the cell at once and keeps the bubble only as an effect; when its animation
 * has run, payOut adds the seconds and settles the board.
 */
#include "app/bubbles/BubbleAddTime.h"

#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr double EXTRA_TIME = 10;
constexpr int FLOAT_ZORDER = 2000;

/// Four swings, each quicker than the last.
Action jiggle() {
    std::vector<Action> swings;
    double time = 0.1;
    for (int swing = 0; swing < 4; ++swing) {
        // The swings last about 0.08, 0.064, 0.051 and 0.041 seconds, and each turns by 10, -20
        // and 10 degrees, which brings the bubble back to where it started.
        time *= 0.8;
        swings.push_back(sequence(rotateBy(time / 4, 10), rotateBy(time / 2, -20), rotateBy(time / 4, 10)));
    }
    return sequence(std::move(swings));
}

}  // namespace

void BubbleAddTime::onAroundPut(PlayScene& scene) {
    if (!scene.canGainTime()) return;
    scene.getBoard()->setItemComboFlag();
    collect(scene);
}

bool BubbleAddTime::onRemove(PlayScene& scene, RemoveQueue /*queue*/) {
    collect(scene);
    return true;
}

void BubbleAddTime::collect(PlayScene& scene) {
    leaveCell(scene);
    scene.getBoard()->addEffect(*this);
    run(sequence(jiggle(), spawn(scaleTo(0.3, 2), fadeOut(0.3)), call([this, &scene] { payOut(scene); }),
                 removeSelf()));
}

void BubbleAddTime::payOut(PlayScene& scene) {
    // Asked again here because about half a second has passed since collect, and onRemove did not
    // ask at all.
    if (scene.canGainTime()) scene.getScore().addTime(EXTRA_TIME);
    scene.getBoard()->settleChange();
    playSound(AudioSoundName::bubbleAddTime);
    scene.getNode()
        .add<Sprite>({.at = getWorldPosition(), .z = FLOAT_ZORDER}, "bubbles_addtime_10s.png")
        .run(sequence(spawn(moveBy(1, {0, 40}), fadeOut(1)), removeSelf()));
}

}  // namespace hexwick
