// The animals and bosses of a layout, each of which must fill one whole footprint.
#pragma once

#include <vector>

#include "app/data/LevelDataTable.h"
#include "app/play/Footprint.h"
#include "app/play/Grid.h"

namespace hexwick::bake::levels {

struct Figure {
    Footprint shape;
    RowColTable cells;
};

/// The layout on a board that hangs from the top.
Grid layOut(const Layout& layout);

/// The occupied cells whose codes pass the test, in reading order.
RowColTable findCells(const Grid& grid, bool (*isWanted)(BubbleTypeCode));

/// In reading order. Throws for a broken footprint, which includes two animals of one kind that touch.
std::vector<Figure> findAnimals(const Grid& grid);

/// Sea monsters or big bosses, in reading order. Throws for a broken footprint, and for a boss that stands in
/// the first `clearRings` rings of cells around another.
std::vector<Figure> findBosses(const Grid& grid, int clearRings);

/// Throws a BakeError that says what is wrong with the cell.
[[noreturn]] void refuseCell(RowCol cell, std::string_view fault);

}  // namespace hexwick::bake::levels
