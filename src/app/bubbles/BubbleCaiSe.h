// The chameleon: a fish on a bubble that takes another of the board's colours every turn.
#pragma once

#include "app/bubbles/TintedBubble.h"
#include "app/model/IdleHabit.h"

namespace hexwick {

class BubbleCaiSe final : public TintedBubble {
public:
    explicit BubbleCaiSe(BubbleTypeCode code);

    int getZorder() const override { return CREATURE_ZORDER; }
    bool isEveryTurnBubble() const override { return true; }
    void initial(const BubbleTypeTable& colors) override;
    void everyTurnAction(PlayScene& scene) override;
    void onRemoveAnimation(PlayScene& scene, bool withScore) override;
    void onDrop(PlayScene& scene, DropDirection direction) override;

private:
    IdleHabit blink;
};

}  // namespace hexwick
