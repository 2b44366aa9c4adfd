// One of the three chests on the chest card, and the reward in it. Its origin is its centre.
#pragma once

#include "app/data/Reward.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

class Treasure final : public Node {
public:
    /// `onChoose` is called as a touch lands on it, once it has popped in.
    Treasure(Reward reward, Callback onChoose);

    Reward getReward() const { return reward; }

    void startAnimation();
    /// The chosen chest rocks, opens and shines.
    void douDongAnimation();
    /// One that wasn't chosen shows what it held.
    void openTreasure();

    bool onTouchEvent(const Touch& touch) override;

private:
    void lightAnimation();
    void rewardAnimation();

    Reward reward;
    Callback onChoose;
    Sprite& image;
};

}  // namespace hexwick
