// A board's table of cells, and the rules that need nothing but their values: neighbours, the hit test,
// groups, and what hangs on a root. Points are in the space of the board's batch. Owned by its board.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "app/model/RowColTable.h"
#include "app/play/GameTableCell.h"
#include "app/play/Hex.h"
#include "engine/core/Geometry.h"

namespace hexwick {

inline constexpr int MIN_GROUP = 3;

/// Which cells a list keeps, of those on the board.
enum class Cells { Any, Empty, Occupied };

/// A block of cells, both ends included.
struct CellBox {
    int firstRow = 1;
    int lastRow = 0;
    int firstCol = 1;
    int lastCol = 0;

    constexpr bool contains(RowCol cell) const {
        return cell.row >= firstRow && cell.row <= lastRow && cell.col >= firstCol && cell.col <= lastCol;
    }

    /// Grows to hold `cell`. A box starts empty.
    constexpr void include(RowCol cell) {
        if (lastRow < firstRow) *this = {cell.row, cell.row, cell.col, cell.col};
        *this = {std::min(firstRow, cell.row), std::max(lastRow, cell.row), std::min(firstCol, cell.col),
                 std::max(lastCol, cell.col)};
    }
};

/// Where a point lies: below the centres of which row, and in which half cell, both from 1.
struct ProbeBand {
    int row;
    int halfCol;
};

class Grid {
public:
    /// The centre of cell (1, 1) on a board of 11 columns that hangs from its batch.
    static constexpr Vec2 STANDARD_ORIGIN{-5 * CELL_PITCH, 8 - ONE_ROW_HEIGHT / 2};

    /// Odd rows hold `maxCol` cells, even rows one fewer. `origin` is the centre of cell (1, 1).
    explicit Grid(int rows = 0, int maxCol = BUBBLE_MAX_COL, Vec2 origin = STANDARD_ORIGIN);

    int getRowCount() const { return static_cast<int>(cells.size()) / maxCol; }
    int getMaxCol() const { return maxCol; }
    int getRowWidth(int row) const { return isOddRow(row) ? maxCol : maxCol - 1; }
    bool contains(RowCol cell) const;

    /// Throws for a cell outside the board.
    GameTableCell& operator[](RowCol cell) { return cells[indexOf(cell)]; }
    const GameTableCell& operator[](RowCol cell) const { return cells[indexOf(cell)]; }

    /// False outside the board.
    bool isOccupied(RowCol cell) const { return contains(cell) && (*this)[cell].isOccupied(); }
    bool isKept(RowCol cell, Cells which) const;
    Vec2 getCenter(RowCol cell) const;
    /// The other way round. The cell may lie outside the board.
    RowCol getCellAt(Vec2 center) const;

    /// Appends empty rows, or lets the lowest ones go.
    void setRowCount(int rows) { cells.resize(static_cast<std::size_t>(rows) * maxCol); }
    void addNewRow() { setRowCount(getRowCount() + 1); }
    /// Puts an even number of empty rows above the first. Every cell keeps its centre under its new number.
    void insertRowsOnTop(int rows);

    /// Row by row from the top, each from the left.
    RowColTable list(Cells which) const { return list({1, getRowCount(), 1, maxCol}, which); }
    RowColTable list(const CellBox& box, Cells which) const;

    /// The neighbours, in the order of `DIRECTIONS`.
    RowColTable getAroundTableOne(RowCol cell, Cells which) const;
    /// The ring beyond them, row by row.
    RowColTable getAroundTableTwo(RowCol cell, Cells which) const;

    ProbeBand getBand(Vec2 point) const;

    /// The first occupied cell, of the four around `point`, whose centre is nearer than `DETECT_AREA`.
    std::optional<RowCol> detectOnHit(Vec2 point) const;

    /// Finds the cells of value `type` that connect to `start`, depth first. With `min` or more it adds
    /// them to `group` and answers true.
    bool checkSameBubbleWithType(RowCol start, int min, RowColTable& group, BubbleTypeCode type) const;

    /// The occupied cells, row by row, that no chain of bubbles connects to an occupied root.
    RowColTable findUnrooted(const RowColTable& roots) const;

private:
    std::size_t indexOf(RowCol cell) const;
    void flood(RowCol cell, std::vector<bool>& reached, const auto& joins, const auto& visit) const;

    std::vector<GameTableCell> cells;
    int maxCol;
    Vec2 origin;
};

}  // namespace hexwick
