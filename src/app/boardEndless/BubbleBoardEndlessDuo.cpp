/*
 * Turns the duo wheel by itself, running through a table of timed speed segments again and again.
 */
#include "app/boardEndless/BubbleBoardEndlessDuo.h"

namespace hexwick {
namespace {

constexpr double HUB_FADE_TIME = 0.5;

}  // namespace

// `segment` is initialised from the member `speedTable`, so that must stay declared before it, and
// the pattern must not be empty.
BubbleBoardEndlessDuo::BubbleBoardEndlessDuo(PlayScene& scene, const GeneratedDuoLevel& level)
    : BubbleBoardSaveDuo(level.wheel, scene), speedTable(level.speedTable), segment(speedTable[0]) {}

void BubbleBoardEndlessDuo::onMoveUpdate(double dt) {
    segment.Speed += segment.Accelerate * dt;
    if (segment.Time != SpeedSegment::FOREVER) {
        segment.Time -= dt;
        if (segment.Time < 0) resetSpeed();
    }
    motion.setConstantRotation(segment.Speed);
    BubbleBoardSaveDuo::onMoveUpdate(dt);
}

void BubbleBoardEndlessDuo::resetSpeed() {
    speedIndex = (speedIndex + 1) % speedTable.size();
    // A copy, because `onMoveUpdate` alters its speed and time; the table stays intact for the
    // next round.
    segment = speedTable[speedIndex];
}

double BubbleBoardEndlessDuo::removeAnimation() {
    if (Piece* hub = gameTable[Frame::CENTER].bubble) hub->run(fadeOut(HUB_FADE_TIME));
    run(sequence(wait(HUB_FADE_TIME), removeSelf()));
    return HUB_FADE_TIME;
}

}  // namespace hexwick
