// The goal is to kill the sea monsters. A shot of a monster's colour, a Joker or any blast does it; any
// other shot only makes it change colour.
#pragma once

#include <vector>

#include "app/boards/HangingBoard.h"

namespace hexwick {

class BossBubble;

class BubbleBoardDefeatBoss final : public HangingBoard {
public:
    BubbleBoardDefeatBoss(const LevelDataTable& record, PlayScene& scene)
        : HangingBoard(record, scene, Form::Still) {}

    int checkTarget() const override { return killed; }
    void hitBossBubble(RowCol cell, const AroundParams* shot) override;

private:
    void initialGoal() override;
    void uniqueUpdate() override;
    BossBubble* getBossBubble(RowCol cell) const;
    void removeBossBubble(BossBubble& monster);
    void dropSurroundBubble(const BossBubble& monster);

    std::vector<Handle<BossBubble>> bossBubbles;  ///< Those that still cover their cells.
    int killed = 0;
};

}  // namespace hexwick
