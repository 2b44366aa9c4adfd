// The events that are reported to the analytics service. Nothing waits for them. Item uses and purchases are
// reported through PlayerData.
#pragma once

#include <cstdint>
#include <string>

#include "app/data/PlayerData.h"
#include "app/data/Reward.h"

namespace hexwick {

struct GemPurchase;

enum class LevelPass { Win, Lose, Abandon };

/// One try at a level.
struct LevelTry {
    int level;
    int score;
    int star;
    int step;      ///< The shots that were used.
    bool useProp;  ///< A booster or a play item was used.
    LevelPass levelPass;
};

/// A wall-clock time as reports and first wins are stamped: "Sun Mar  1 09:05:00 2015", in UTC.
std::string getUtcDateText(std::int64_t time);

/// Of this moment.
std::string getUtcDateText();

namespace TracingEx {

void userInfo();
void itemUse(const ItemUseRecord& use);
void itemPurchase(const ItemPurchaseRecord& purchase);
void diamondPurchase(const GemPurchase& purchase);

void levelSmall(const LevelTry& attempt);

/// The level's totals, as they stand in the saved game.
void levelBig(int level);

void endlessBoss(int level, int score, bool useProp, const RewardList& rewardTable);
void endlessTime(int level, int score, bool useProp, const RewardList& rewardTable);
void endlessDuo(int level, int score, bool useProp, const RewardList& rewardTable);

/// Sends again what failed before.
void UploadWaitingData();

}  // namespace TracingEx
}  // namespace hexwick
