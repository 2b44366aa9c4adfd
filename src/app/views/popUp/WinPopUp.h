// The card of a won level: its stars drop in, the score counts up, and a new record gets its badge.
#pragma once

#include "app/views/popUp/BaseHengNormalPopUp.h"
#include "app/views/popUp/LevelOutcome.h"

namespace hexwick {

class WinPopUp final : public BaseHengNormalPopUp {
public:
    WinPopUp(CardHost& scene, int level, const PlayTally& tally, const WinRecord& win, Callback onContinue);

private:
    void setUpRewardLane(const WinRecord& win);
    void dropStar(std::size_t index);
    void onFrameUpdate(double dt) override;

    int currentScore;
    int nowScore = 0;
    bool isBestScore;
    CustomLabel& labelCurrentScore;
};

}  // namespace hexwick
