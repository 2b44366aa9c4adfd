/*
 * Draws a single reward from weighted rows and adds it to a run's list.
 */
#include "app/data/Reward.h"

#include "app/data/WeightedDraw.h"

namespace hexwick {

Reward drawReward(std::span<const RewardRow> rows, Random& random) {
    const RewardRow& row = drawWeighted(rows, random);
    return {row.Name, drawFrom(row.Amount, random)};
}

void mergeReward(RewardList& rewardTable, Reward reward) {
    // Goods already in the list grow in place, which keeps names unique and the order unchanged.
    const auto entry = std::ranges::find(rewardTable, reward.name, &Reward::name);
    if (entry == rewardTable.end()) {
        rewardTable.push_back(reward);
    } else {
        entry->amount += reward.amount;
    }
}

}  // namespace hexwick
