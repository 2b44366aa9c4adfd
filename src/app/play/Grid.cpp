/*
 * Keeps the cells in one flat vector and converts between cell numbers, indices and points. Each
 * row takes maxCol slots, so the last slot of an even row is never a cell. The lists, the hit test
 * and the flood ask contains before they read a cell, since indexOf throws outside the board.
 * Groups and loose bubbles both come from flood, each with its own test for joining.
 */
#include "app/play/Grid.h"

#include <algorithm>
#include <stdexcept>

namespace hexwick {

Grid::Grid(int rows, int maxCol, Vec2 origin)
    : cells(static_cast<std::size_t>(rows) * maxCol), maxCol(maxCol), origin(origin) {}

bool Grid::contains(RowCol cell) const {
    // Three rows of 11 columns make 33 slots: row 3 passes with 33 <= 33, row 4 fails with 44, and
    // (2, 11) fails because row 2 is 10 wide.
    return cell.row >= 1 && cell.col >= 1 && cell.col <= getRowWidth(cell.row) &&
           static_cast<std::size_t>(cell.row) * maxCol <= cells.size();
}

std::size_t Grid::indexOf(RowCol cell) const {
    if (!contains(cell)) throw std::out_of_range("a cell outside the board was used");
    return static_cast<std::size_t>((cell.row - 1) * maxCol + cell.col - 1);
}

Vec2 Grid::getCenter(RowCol cell) const {
    const double columns = cell.col - (isOddRow(cell.row) ? 1 : 0.5);
    return origin + Vec2{columns * CELL_PITCH, (1 - cell.row) * ONE_ROW_HEIGHT};
}

RowCol Grid::getCellAt(Vec2 center) const {
    const auto count = [](double length, double unit) {
        return static_cast<int>(std::lround(length / unit));
    };
    // The point has to lie near a centre, so that the counts come out both odd or both even. The
    // centre of (2, 1) gives 1 down and 1 half right, which leads back to (2, 1).
    return offsetCell({1, 1}, count(origin.y - center.y, ONE_ROW_HEIGHT),
                      count(center.x - origin.x, CELL_PITCH / 2));
}

void Grid::insertRowsOnTop(int rows) {
    // An odd number would turn wide rows into narrow ones. After two rows the old (1, 1) is (3,
    // 1), and the raised origin keeps it at the same point.
    cells.insert(cells.begin(), static_cast<std::size_t>(rows) * maxCol, {});
    origin.y += rows * ONE_ROW_HEIGHT;
}

bool Grid::isKept(RowCol cell, Cells which) const {
    return contains(cell) &&
           (which == Cells::Any || (*this)[cell].isOccupied() == (which == Cells::Occupied));
}

RowColTable Grid::list(const CellBox& box, Cells which) const {
    RowColTable found;
    for (int row = box.firstRow; row <= box.lastRow; ++row) {
        for (int col = box.firstCol; col <= box.lastCol; ++col) {
            if (isKept({row, col}, which)) found.addWithoutCheck({row, col});
        }
    }
    return found;
}

RowColTable Grid::getAroundTableOne(RowCol cell, Cells which) const {
    RowColTable found;
    for (const Direction direction : DIRECTIONS) {
        if (const RowCol next = neighbour(cell, direction); isKept(next, which)) found.addWithoutCheck(next);
    }
    return found;
}

RowColTable Grid::getAroundTableTwo(RowCol cell, Cells which) const {
    // Pairs of rows down and half cells right: {-1, -3} leads from (3, 3) to (2, 1).
    constexpr std::array<std::array<int, 2>, 12> RING{{{-2, -2},
                                                       {-2, 0},
                                                       {-2, 2},
                                                       {-1, -3},
                                                       {-1, 3},
                                                       {0, -4},
                                                       {0, 4},
                                                       {1, -3},
                                                       {1, 3},
                                                       {2, -2},
                                                       {2, 0},
                                                       {2, 2}}};
    RowColTable found;
    for (const auto& [down, halves] : RING) {
        if (const RowCol next = offsetCell(cell, down, halves); isKept(next, which))
            found.addWithoutCheck(next);
    }
    return found;
}

ProbeBand Grid::getBand(Vec2 point) const {
    const auto count = [](double length, double unit) {
        return static_cast<int>(std::floor(length / unit)) + 1;
    };
    return {std::max(1, count(origin.y - point.y, ONE_ROW_HEIGHT)),
            std::clamp(count(point.x - origin.x, CELL_PITCH / 2), 1, 2 * maxCol - 1)};
}

std::optional<RowCol> Grid::detectOnHit(Vec2 point) const {
    const auto [upperRow, halfCol] = getBand(point);
    for (const int row : {upperRow, upperRow + 1}) {
        // In half cell 1 this is column 1 of an odd row but column 0 of an even one, which
        // isOccupied turns down.
        const int leftCol = (isOddRow(row) ? halfCol + 1 : halfCol) / 2;
        for (const RowCol cell : {RowCol{row, leftCol}, RowCol{row, leftCol + 1}}) {
            if (isOccupied(cell) && distance(getCenter(cell), point) < DETECT_AREA) return cell;
        }
    }
    return std::nullopt;
}

void Grid::flood(RowCol cell, std::vector<bool>& reached, const auto& joins, const auto& visit) const {
    // The board test comes first because indexOf throws. The cell is marked before its neighbours
    // are tried, or two cells would call each other without end.
    if (!isOccupied(cell) || reached[indexOf(cell)] || !joins(cell)) return;
    reached[indexOf(cell)] = true;
    visit(cell);
    for (const Direction direction : DIRECTIONS) flood(neighbour(cell, direction), reached, joins, visit);
}

bool Grid::checkSameBubbleWithType(RowCol start, int min, RowColTable& group, BubbleTypeCode type) const {
    RowColTable found;
    std::vector<bool> reached(cells.size());
    // The start is tested too, so one of another value finds nothing. A group that is too small
    // leaves the caller's table as it was.
    flood(
        start, reached, [&](RowCol cell) { return (*this)[cell].value == type; },
        [&](RowCol cell) { found.addWithoutCheck(cell); });
    if (found.getLength() < min) return false;
    group.addTable(found);
    return true;
}

RowColTable Grid::findUnrooted(const RowColTable& roots) const {
    // Shared by the roots, so a cluster with several is walked once. Without an occupied root,
    // every bubble counts as loose.
    std::vector<bool> reached(cells.size());
    for (const RowCol root : roots) {
        flood(
            root, reached, [](RowCol) { return true; }, [](RowCol) {});
    }
    RowColTable loose = list(Cells::Occupied);
    loose.keepIf([&](RowCol cell) { return !reached[indexOf(cell)]; });
    return loose;
}

}  // namespace hexwick
