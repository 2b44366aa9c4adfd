/*
 * Lists the cells that a shape covers from its first cell on, and the cells that lie in a ring
 * around any block. Neither looks at the limits of a board.
 */
#include "app/play/Footprint.h"

#include <set>

#include "app/play/Hex.h"

namespace hexwick {
namespace {

std::vector<int> getRowLengths(Footprint shape) {
    switch (shape) {
        case Footprint::PointDown: return {2, 1};
        case Footprint::PointUp: return {1, 2};
        case Footprint::Hexagon: return {2, 3, 2};
        case Footprint::Triangle: return {4, 3, 2, 1};
        case Footprint::Single: break;
    }
    return {1};
}

}  // namespace

// Every shape is its rows, centred under each other.
RowColTable getFootprintCells(Footprint shape, RowCol first) {
    const std::vector<int> lengths = getRowLengths(shape);
    RowColTable cells;
    int down = 0;
    for (const int length : lengths) {
        // The last argument says how much shorter this row is than the first. The hexagon's rows
        // of 2, 3 and 2 give 0, -1 and 0, so its longer middle row starts further left.
        const RowCol start = offsetCell(first, down++, lengths.front() - length);
        for (int i = 0; i < length; ++i) cells.addWithoutCheck({start.row, start.col + i});
    }
    return cells;
}

RowColTable getRingCells(const RowColTable& block, int ring) {
    RowColTable inside = block;
    // For ring 2 the first ring is added to the block, so that only cells beyond it count as
    // outside.
    for (int inner = 1; inner < ring; ++inner) inside.addTable(getRingCells(inside, 1));

    // A cell touched from several sides is kept once, and the set's order makes the result run by
    // row, then column.
    std::set<std::pair<int, int>> touching;
    for (const RowCol cell : inside) {
        for (const Direction direction : DIRECTIONS) {
            const RowCol next = neighbour(cell, direction);
            if (!inside.check(next)) touching.emplace(next.row, next.col);
        }
    }
    RowColTable cells;
    for (const auto& [row, col] : touching) cells.addWithoutCheck({row, col});
    return cells;
}

}  // namespace hexwick
