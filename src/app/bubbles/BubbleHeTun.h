// The pufferfish. Whatever disturbs it, it explodes, once, and blows its neighbours off the board.
#pragma once

#include "app/bubbles/BubbleBase.h"
#include "app/model/IdleHabit.h"

namespace hexwick {

class BubbleHeTun final : public BubbleBase {
public:
    explicit BubbleHeTun(BubbleTypeCode code);

    int getZorder() const override { return CREATURE_ZORDER; }
    void onAroundHit(PlayScene& scene, const AroundParams& shot) override;
    bool onRemove(PlayScene& scene, RemoveQueue queue) override;
    void onDrop(PlayScene& scene, DropDirection /*direction*/) override { baoZhaAnimation(scene); }

private:
    void baoZhaAnimation(PlayScene& scene);
    void dropAroundBubble(PlayScene& scene);
    void cloudOneAnimation();
    void cloudTwoAnimation();

    IdleHabit puff;
};

}  // namespace hexwick
