// A level's layout hung from its top row. In its sliding form the layout is narrower than the screen: it
// lies between two empty margins, the board glides from side to side, and whatever the player has built
// into a margin pops against the wall.
#pragma once

#include "app/boards/BubbleBoard.h"
#include "app/data/LevelDataTable.h"

namespace hexwick {

class HangingBoard : public BubbleBoard {
public:
    void initialBoard() final;

protected:
    enum class Form { Still, Sliding };

    HangingBoard(const LevelDataTable& record, PlayScene& scene, Form form);

    /// The bubbles are laid and the colour sets stand: put up what the goal is about.
    virtual void initialGoal() = 0;

    /// The width of each margin, in columns.
    int getAdditionalCol() const { return additionalCol; }

private:
    void onMoveUpdate(double dt) final;
    void myConstantMove(double dt);
    RowColTable listMarginCells() const;

    Layout layout;
    int additionalCol;
    bool moveDirection = true;  ///< True while it slides to the right.
};

}  // namespace hexwick
