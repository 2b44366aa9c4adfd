// What a player with endless shots and no items could do to a board.
#pragma once

#include "app/play/Grid.h"

namespace hexwick::bake::levels {

/// The board once every bubble that a shot can get at has burst, and all that hung on them has fallen.
/// Planks, animals and the hub never burst, so they shelter what lies behind them. No blast is counted on.
Grid clearWithinReach(Grid grid, const RowColTable& roots);

}  // namespace hexwick::bake::levels
