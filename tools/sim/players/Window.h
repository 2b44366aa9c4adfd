// The rows of a board that are on the screen, and the numbering of their cells.
#pragma once

#include <algorithm>

#include "app/play/Grid.h"
#include "sim/players/CellSet.h"

namespace hexwick::sim {

class Window {
public:
    /// From `firstRow` down, as many rows of the grid as a CellSet holds.
    Window(const Grid& grid, int firstRow);

    const CellBox& getBox() const { return box; }
    const CellSet& getCells() const { return cells; }

    /// Of a cell in the box.
    Spot toSpot(RowCol cell) const {
        const int halves = 2 * cell.col - (isOddRow(cell.row) ? 2 : 1);
        return ((cell.row - box.firstRow) * (2 * CellSet::ROW_STRIDE + 1) + halves) / 2;
    }

    /// Those of them that are in view.
    CellSet toSet(const RowColTable& list) const;

    /// In the space of the board's batch.
    Vec2 getCenter(Spot spot) const { return centers[static_cast<std::size_t>(spot)]; }

    /// Calls `visit` with each cell `among` those that a shot at this point of the batch would hit if it were
    /// occupied, in the order in which the game tries them.
    void forEachWithinReach(Vec2 point, const CellSet& among, auto visit) const {
        const int upper = static_cast<int>(std::floor((origin.y - point.y) / ONE_ROW_HEIGHT)) + 1;
        for (int row = std::max(upper, box.firstRow); row <= std::min(upper + 1, box.lastRow); ++row) {
            const double columns = (point.x - origin.x) / CELL_PITCH - (isOddRow(row) ? 0 : 0.5);
            const int left = static_cast<int>(std::floor(columns)) + 1;
            for (int col = std::max(left, 1); col <= std::min(left + 1, box.lastCol); ++col) {
                const Spot spot = toSpot({row, col});
                if (among.has(spot) && getSquaredGap(spot, point) < DETECT_AREA * DETECT_AREA) visit(spot);
            }
        }
    }

    double getSquaredGap(Spot spot, Vec2 point) const {
        const Vec2 gap = getCenter(spot) - point;
        return gap.x * gap.x + gap.y * gap.y;
    }

private:
    CellBox box;
    Vec2 origin;
    CellSet cells;
    std::array<Vec2, CellSet::CAPACITY> centers;
};

}  // namespace hexwick::sim
