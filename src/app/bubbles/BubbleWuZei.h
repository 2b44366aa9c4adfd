// The squid. Every fourth turn it squirts ink, and deals the colours around it out anew.
#pragma once

#include "app/bubbles/FallingCreature.h"
#include "app/model/IdleHabit.h"

namespace hexwick {

class BubbleWuZei final : public FallingCreature {
public:
    explicit BubbleWuZei(BubbleTypeCode code);

    void everyTurnAction(PlayScene& scene) override;
    void onDrop(PlayScene& scene, DropDirection direction) override;

private:
    void squirt(PlayScene& scene);
    void addInkCloud();
    void shuffleColors(PlayScene& scene) const;

    IdleHabit wobble;
    int turn = 0;
};

}  // namespace hexwick
