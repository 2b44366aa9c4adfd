#include "app/play/Footprint.h"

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
        const RowCol start = offsetCell(first, down++, lengths.front() - length);
        for (int i = 0; i < length; ++i) cells.addWithoutCheck({start.row, start.col + i});
    }
    return cells;
}

}  // namespace hexwick
