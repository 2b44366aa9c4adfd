/*
 * Runs one explosion for a hit, a removal or a fall. The fish and its neighbours leave the grid at
 * once, while the board's DROP flag is held down until the bang; then it goes up again, the score
 * is added and the second cloud appears.
 */
#include "app/bubbles/BubbleHeTun.h"

#include "app/model/AnimationFrame.h"
#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr int CLOUD_ZORDER = 500;
constexpr double CLOUD_ONE_TIME = 0.4;

Action pufferFrames(const std::vector<int>& frames) {
    return AnimationFrame::createAnimation("", "animation_bubble_puffer", frames, 0.1);
}

}  // namespace

BubbleHeTun::BubbleHeTun(BubbleTypeCode code) : BubbleBase(code), puff(*this, pufferFrames({1, 2, 1, 2, 1})) {
    puff.start();
}

void BubbleHeTun::onAroundHit(PlayScene& scene, const AroundParams& /*shot*/) {
    baoZhaAnimation(scene);
    scene.getBoard()->setItemComboFlag();
}

bool BubbleHeTun::onRemove(PlayScene& scene, RemoveQueue /*queue*/) {
    baoZhaAnimation(scene);
    return true;
}

// Nothing can reach it a second time: it is in no cell and no queue from here on.
void BubbleHeTun::baoZhaAnimation(PlayScene& scene) {
    dropAroundBubble(scene);
    puff.stop();
    playSound(AudioSoundName::bubbleHeTun);
    run(sequence(pufferFrames({2, 3}), call([this] { cloudOneAnimation(); }), wait(CLOUD_ONE_TIME),
                 call([this, &scene] {
                     scene.getBoard()->setFlag(BoardFlag::DROP, true);
                     addPopScore(scene);
                     cloudTwoAnimation();
                 }),
                 removeSelf()));
}

/// They leave their cells now, but fly off only with the bang.
void BubbleHeTun::dropAroundBubble(PlayScene& scene) {
    PlayBoard& board = *scene.getBoard();
    const Grid& grid = board.getGameBoard();
    leaveCell(scene);
    board.addEffect(*this);
    // getCell still names the old place after leaveCell, and its centre is the point the
    // neighbours are blown away from.
    board.blowAway(grid.getAroundTableOne(*getCell(), Cells::Occupied), grid.getCenter(*getCell()));
    board.settleChange();
    // Lowered only after settleChange; the callback in baoZhaAnimation raises it again.
    board.setFlag(BoardFlag::DROP, false);
}

void BubbleHeTun::cloudOneAnimation() {
    getParent()
        ->add<Sprite>({.at = getPosition(), .z = CLOUD_ZORDER, .opacity = 0}, "animation_puffer_cloud_2.png")
        .run(sequence(fadeIn(0.08), spawn(fadeOut(0.32), scaleTo(0.32, 1.2)), removeSelf()));
}

// The bubble is removed right after this call, so the cloud, which runs for 0.64 seconds, hangs on
// the parent and outlives it.
void BubbleHeTun::cloudTwoAnimation() {
    getParent()
        ->add<Sprite>({.at = getPosition(), .z = CLOUD_ZORDER, .scale = 0}, "animation_puffer_cloud_1.png")
        .run(sequence(scaleTo(0.24, 1), spawn(fadeOut(0.4), scaleTo(0.4, 1.2)), removeSelf()));
}

}  // namespace hexwick
