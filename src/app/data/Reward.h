// What the endless rushes hand out: the rows a reward is drawn from, and the list that a run collects.
#pragma once

#include <span>
#include <vector>

#include "app/data/Goods.h"
#include "app/data/Tables.h"

namespace hexwick {

class Random;

struct RewardRow {
    Goods Name;
    Span Amount;
    int Rate;
};

struct Reward {
    Goods name;
    int amount;

    bool operator==(const Reward&) const = default;
};

/// A row by its weight, then an amount within the row's span.
Reward drawReward(std::span<const RewardRow> rows, Random& random);

/// A run's rewards: one entry for each kind of goods, in the order in which they were first won.
using RewardList = std::vector<Reward>;

void mergeReward(RewardList& rewardTable, Reward reward);

}  // namespace hexwick
