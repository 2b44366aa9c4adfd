#include "bake/levels/Reach.h"

namespace hexwick::bake::levels {
namespace {

constexpr BubbleTypeCode OPEN = '~';

bool stopsShots(BubbleTypeCode code) {
    return code == Level::BUBBLE_SPE_MUBAN || code == Level::BUBBLE_SPE_DUO || Level::isAnimalBubble(code);
}

/// The cells that join up with the open water under the board.
RowColTable findOpenCells(Grid grid) {
    grid.addNewRow();
    for (const RowCol cell : grid.list(Cells::Any)) {
        if (!stopsShots(grid[cell].value)) grid[cell].value = OPEN;
    }
    RowColTable open;
    grid.checkSameBubbleWithType({grid.getRowCount(), 1}, 1, open, OPEN);
    return open;
}

/// Answers whether any of the cells held a bubble.
bool clearCells(Grid& grid, RowColTable cells) {
    cells.keepIf([&](RowCol cell) { return grid.isOccupied(cell); });
    for (const RowCol cell : cells) grid[cell].clear();
    return !cells.isEmpty();
}

}  // namespace

Grid clearWithinReach(Grid grid, const RowColTable& roots) {
    while (clearCells(grid, findOpenCells(grid))) clearCells(grid, grid.findUnrooted(roots));
    return grid;
}

}  // namespace hexwick::bake::levels
