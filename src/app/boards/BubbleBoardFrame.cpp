// What a board does from frame to frame: it plays its queues, and scrolls to keep its lowest row in place.
#include <algorithm>

#include "app/boards/BubbleBoard.h"

namespace hexwick {
namespace {

/// The rows by which the batch rises. A board that fits on the screen stays where it hangs.
int updateBoardPositionY(int previousRow, int lastRow) {
    return std::max(lastRow, INITIAL_ROW) - std::max(previousRow, INITIAL_ROW);
}

}  // namespace

void BubbleBoard::onFrameUpdate(double dt) {
    onMoveUpdate(dt);
    queues.play(scene, [this](RowCol cell) {
        triggerAroundRemove(cell);
        triggerTargetAnimation(cell);
    });
    if (moveDownFlag && !moveDownLockFlag) {
        checkLastRowAndMoveDown();
        moveDownFlag = false;
    }
}

void BubbleBoard::triggerAroundRemove(RowCol cell) {
    forEachNeighbour(cell, [this](GameTableCell& near) { near.bubble->onAroundRemove(scene); });
}

CellBox BubbleBoard::getActiveBox() const {
    return getFrameBox().value_or(
        CellBox{currentLastRow - INITIAL_ROW + 1, currentLastRow, 1, gameTable.getMaxCol()});
}

double BubbleBoard::initialMoveDown() {
    const int rows = updateBoardPositionY(INITIAL_ROW, currentLastRow);
    moveDownBubbleBoard(rows, INITIAL_MOVE_DOWN_TIME);
    return rows * INITIAL_MOVE_DOWN_TIME;
}

void BubbleBoard::checkLastRowAndMoveDown() {
    const int previousRow = currentLastRow;
    updateLastRow();
    followLastRow(previousRow);
}

// Those that have left their cells are renumbered too: a bubble in a queue has yet to tell its neighbours.
void BubbleBoard::insertRowsOnTop(int rows) {
    const auto lowered = [rows](RowCol cell) { return RowCol{cell.row + rows, cell.col}; };
    for (Piece* piece : findAll<Piece>(batch)) {
        if (const auto cell = piece->getCell()) piece->setCell(lowered(*cell));
    }
    for (Attachment* attach : findAll<Attachment>(batch)) attach->setCell(lowered(attach->getCell()));
    std::erase_if(everyTurnAttachTable, [](const Handle<Attachment>& attach) { return !attach; });
    emptyPutTable = {};
    gameTable.insertRowsOnTop(rows);
    currentLastRow += rows;
}

// An empty board keeps the row it had, and so stays where it is.
void BubbleBoard::updateLastRow() {
    for (int row = gameTable.getRowCount(); row >= 1; --row) {
        for (int col = 1; col <= gameTable.getRowWidth(row); ++col) {
            if (!gameTable.isOccupied({row, col})) continue;
            currentLastRow = row;
            return;
        }
    }
}

void BubbleBoard::followLastRow(int previousRow) {
    if (currentLastRow == gameTable.getRowCount()) gameTable.addNewRow();
    const int rows = updateBoardPositionY(previousRow, currentLastRow);
    if (rows != 0) moveDownBubbleBoard(rows, MOVE_DOWN_TIME);
}

void BubbleBoard::moveDownBubbleBoard(int rows, double secondsPerRow, Callback onComplete) {
    batch.run(sequence(moveBy(std::abs(rows) * secondsPerRow, {0, rows * ONE_ROW_HEIGHT}),
                       call(std::move(onComplete))));
}

}  // namespace hexwick
