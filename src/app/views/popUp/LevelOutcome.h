// How the end of a level goes into the saved game. Each of these saves, and reports the play.
#pragma once

#include "app/play/ScoreKeeper.h"

namespace hexwick {

struct WinRecord {
    int bestScore;
    bool isBestScore;
    int coin;       ///< Paid for the stars that are new.
    bool moveFlag;  ///< The next level has just opened.
};

inline constexpr int HEARTS_FOR_A_WIN = 1;

WinRecord recordWin(int level, const PlayTally& tally);
void recordLoss(int level, const PlayTally& tally);
void recordAbandonment(int level, const PlayTally& tally);

}  // namespace hexwick
