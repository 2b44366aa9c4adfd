// The rewards of a run on the game-over card, in one row or two, or a line of comfort when there are none.
// They come in one by one as soon as it is made. Its origin is its centre.
#pragma once

#include "app/data/EndlessMode.h"
#include "app/data/Reward.h"
#include "engine/scene/Node.h"

namespace hexwick {

class RewardItem final : public Node {
public:
    RewardItem(Reward reward, double scale);

    void enterAnimation(double delay);

private:
    double restScale;
};

class RewardBoard final : public Node {
public:
    RewardBoard(EndlessMode mode, const RewardList& rewardTable);
};

}  // namespace hexwick
