// The goal is to clear the top row. A picture lies under each of its cells, and flies to the top bar when
// its bubble pops.
#pragma once

#include "app/boards/HangingBoard.h"

namespace hexwick {

class BubbleBoardCleanTop : public HangingBoard {
public:
    BubbleBoardCleanTop(const LevelDataTable& record, PlayScene& scene, Form form = Form::Still)
        : HangingBoard(record, scene, form) {}

    int checkTarget() const override;
    CellBox getTargetCells() const { return {1, 1, getAdditionalCol() + 1, BUBBLE_MAX_COL}; }

private:
    void initialGoal() override;
    void triggerTargetAnimation(RowCol cell) override;
};

class BubbleBoardCleanTopMove final : public BubbleBoardCleanTop {
public:
    BubbleBoardCleanTopMove(const LevelDataTable& record, PlayScene& scene)
        : BubbleBoardCleanTop(record, scene, Form::Sliding) {}
};

}  // namespace hexwick
