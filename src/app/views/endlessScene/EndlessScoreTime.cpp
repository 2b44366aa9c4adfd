/*
 * Counts a rush's time down frame by frame, shows it on the top bar and loops a warning sound near
 * the end. Adding time and running the clock are separate steps.
 */
#include "app/views/endlessScene/EndlessScoreTime.h"

#include "app/boards/BubbleBoard.h"
#include "app/views/endlessScene/EndlessTopScoreBarTime.h"
#include "app/views/playLevelScene/HudScene.h"

namespace hexwick {
namespace {

constexpr int ENDLESS_BUBBLE_AMOUNT = 99;
constexpr double WARNING_TIME = 10;

}  // namespace

EndlessScoreTime::EndlessScoreTime(HudScene& scene, EndlessTopScoreBarTime& topScoreBar)
    : ScoreBase(scene, ENDLESS_BUBBLE_AMOUNT), topScoreBar(topScoreBar) {
    scheduleUpdate();
}

void EndlessScoreTime::updateTarget() {
    // Raises the flag but never lowers it; setTarget(false) does that.
    if (scene.board && scene.board->checkTarget() > 0) targetComplete = true;
}

void EndlessScoreTime::onScoreChanged() {
    topScoreBar->updateScore(tally.currentScore);
}

void EndlessScoreTime::addTime(double seconds) {
    // New time withdraws the time-up flag, yet the clock stays stopped until setTimeCount(true).
    timeUsedUp = false;
    currentTime += seconds;
}

void EndlessScoreTime::setTimeCount(bool on) {
    isTimeCount = on;
    updateWarning();
}

void EndlessScoreTime::onFrameUpdate(double dt) {
    if (!isTimeCount) return;
    currentTime -= dt;
    if (currentTime < 0) {
        currentTime = 0;
        isTimeCount = false;
        timeUsedUp = true;
    }
    // Comes after the count may have stopped, so the warning falls silent in the frame the time
    // runs out.
    updateWarning();
    topScoreBar->updateTime(currentTime);
}

void EndlessScoreTime::updateWarning() {
    // Emptying the handle lets the sound start again later; while it's held, no second loop
    // starts.
    if (!isTimeCount || currentTime >= WARNING_TIME) return stopSound(std::exchange(timeUpSound, {}));
    if (!timeUpSound) timeUpSound = playSound(AudioSoundName::timeUsedUp, true);
}

}  // namespace hexwick
