/*
 * Numbers the cells in view and keeps their centres.
 */
#include "sim/players/Window.h"

namespace hexwick::sim {

Window::Window(const Grid& grid, int firstRow)
    : box{firstRow, std::min(grid.getRowCount(), firstRow + CellSet::MAX_ROWS - 1), 1, grid.getMaxCol()},
      origin(grid.getCenter({1, 1})) {
    for (const RowCol cell : grid.list(box, Cells::Any)) {
        cells.add(toSpot(cell));
        centers.at(static_cast<std::size_t>(toSpot(cell))) = grid.getCenter(cell);
    }
}

CellSet Window::toSet(const RowColTable& list) const {
    CellSet set;
    for (const RowCol cell : list) {
        // toSpot holds only inside the box, so other cells are dropped first; `cells` then leaves
        // out places that the grid lacks.
        if (box.contains(cell)) set.add(toSpot(cell));
    }
    return set & cells;
}

}  // namespace hexwick::sim
