// The score keeper of a rush: shots never run out, and a count-down does. It only raises flags; the scene's
// end check acts on them.
#pragma once

#include "app/utils/AudioEx.h"
#include "app/views/playLevelScene/ScoreBase.h"

namespace hexwick {

class EndlessTopScoreBarTime;

class EndlessScoreTime final : public ScoreBase {
public:
    EndlessScoreTime(HudScene& scene, EndlessTopScoreBarTime& topScoreBar);

    void updateTarget() override;
    void setTarget(bool value) { targetComplete = value; }
    bool hasBudget() const override { return false; }

    double getCurrentTime() const { return currentTime; }
    /// It doesn't start the count-down.
    void addTime(double seconds) override;
    bool isTimeUsedUp() const { return timeUsedUp; }

    bool isCounting() const { return isTimeCount; }
    void setTimeCount(bool on);

private:
    void onScoreChanged() override;
    void onFrameUpdate(double dt) override;
    void updateWarning();

    Handle<EndlessTopScoreBarTime> topScoreBar;
    double currentTime = 0;
    bool isTimeCount = false;
    bool timeUsedUp = false;
    std::optional<SoundHandle> timeUpSound;
};

}  // namespace hexwick
