/*
 * Lays a board that hangs from its first row. The sliding form has a wider grid, and its batch
 * swings sideways between two ends while bubbles in the margins burst on touching a side wall. The
 * number of extra columns drives all of this, and at 0 the board stays still.
 */
#include "app/boards/HangingBoard.h"

#include <algorithm>

namespace hexwick {
namespace {

constexpr double MOVE_SPEED = 30;
/// The margins are trimmed from the lowest row to this many above it, which is beyond the screen's top.
constexpr int TRIMMED_ROWS = INITIAL_ROW + 5;

/// The columns that the layout's first row leaves free at its right.
int getAdditionColValue(const Layout& layout) {
    // Counts filled cells up to the first gap: if columns 1 to 7 are filled and 8 is empty, the
    // result is BUBBLE_MAX_COL - 7.
    int width = 0;
    while (layout.at(1, width + 1) != Level::BUBBLE_NULL) ++width;
    return BUBBLE_MAX_COL - width;
}

}  // namespace

HangingBoard::HangingBoard(const LevelDataTable& record, PlayScene& scene, Form form)
    : BubbleBoard(scene),
      layout(record.gameBubbleTable),
      additionalCol(form == Form::Sliding ? getAdditionColValue(layout) : 0) {
    // The extra columns are added on the left by shifting the origin. With 4 of them, grid column
    // 5 stands where column 1 usually does and shows the layout's column 1.
    gameTable = Grid(BUBBLE_MAX_ROW, BUBBLE_MAX_COL + additionalCol,
                     Grid::STANDARD_ORIGIN - Vec2{additionalCol * CELL_PITCH, 0});
}

void HangingBoard::initialBoard() {
    for (const RowCol cell :
         gameTable.list({1, BUBBLE_MAX_ROW, additionalCol + 1, BUBBLE_MAX_COL}, Cells::Any)) {
        layBubble(cell, layout.at(cell.row, cell.col - additionalCol));
    }
    // Empty cells of the first row are roots too, so a shot that lands there holds. This must
    // precede the goal setup, which may add roots of its own that a later assignment would wipe
    // out.
    rootTable = gameTable.list({1, 1, 1, gameTable.getMaxCol()}, Cells::Any);
    initBubbleTypeTable();
    initialGoal();
    updateLastRow();
    initSpecialBubble(gameTable.list(Cells::Occupied));
}

void HangingBoard::onMoveUpdate(double dt) {
    if (additionalCol == 0) return;
    myConstantMove(dt);
    removeOutSideBubble(listMarginCells(), touchesSideWall);
}

void HangingBoard::myConstantMove(double dt) {
    const auto [x, y] = batch.getPosition();
    const double end = screenCenter().x + (moveDirection ? additionalCol * CELL_PITCH : 0);
    const bool hasArrived = moveDirection ? x >= end : x <= end;
    // On arrival the batch is set exactly on the end and the direction flips, so a long frame
    // cannot carry it past for good. With 4 extra columns it runs from the screen's centre to 4
    // pitches right of it.
    batch.setPosition({hasArrived ? end : x + (moveDirection ? MOVE_SPEED : -MOVE_SPEED) * dt, y});
    if (hasArrived) moveDirection = !moveDirection;
}

RowColTable HangingBoard::listMarginCells() const {
    RowColTable cells;
    for (int row = currentLastRow; row >= std::max(1, currentLastRow - TRIMMED_ROWS); --row) {
        const int lastInside = isOddRow(row) ? BUBBLE_MAX_COL : BUBBLE_MAX_COL - 1;
        for (int col = 1; col <= gameTable.getRowWidth(row); ++col) {
            const bool isInMargin = col <= additionalCol || col > lastInside;
            // Each cell is visited once, so adding without a check cannot create duplicates.
            if (isInMargin && gameTable.isOccupied({row, col})) cells.addWithoutCheck({row, col});
        }
    }
    return cells;
}

}  // namespace hexwick
