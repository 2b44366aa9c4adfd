// What a finished rush leaves behind: the raised records in the saved game, and its report.
#pragma once

#include "app/data/GameData.h"
#include "app/data/Reward.h"
#include "app/play/ScoreKeeper.h"

namespace hexwick {

struct EndlessRun {
    EndlessMode mode;
    int endlessLevel;
    PlayTally tally;
    RewardList rewardTable;
};

struct EndlessRecord {
    EndlessResult best;  ///< This run included.
    bool levelBest;
    bool scoreBest;
};

EndlessRecord recordRun(const EndlessRun& run);

}  // namespace hexwick
