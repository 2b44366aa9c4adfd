// The blocks of cells that animals and bosses cover, each laid out from its first cell in reading order.
#pragma once

#include "app/model/RowColTable.h"

namespace hexwick {

enum class Footprint {
    Single,
    PointDown,  ///< Two cells, and the one between them below.
    PointUp,    ///< One cell, and the two below it.
    Hexagon,    ///< Rows of two, three and two.
    Triangle,   ///< Rows of four, three, two and one.
};

/// In reading order. They may lie outside any board.
RowColTable getFootprintCells(Footprint shape, RowCol first);

/// Ring 1 is the layer of cells that touch `block`, and each further ring lies around the last. Likewise in
/// reading order, and on no particular board.
RowColTable getRingCells(const RowColTable& block, int ring);

}  // namespace hexwick
