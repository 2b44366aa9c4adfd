// Wheels and big bosses float free, and whatever they carry to an edge line bursts. These checks throw for a
// layout that would lose a bubble that way on any screen that the game accepts.
#pragma once

#include "app/data/BossData.h"
#include "app/play/Grid.h"

namespace hexwick::bake::levels {

void checkWheelClearsEdges(const Grid& grid, RowCol hub);
void checkBossClearsEdges(const Grid& grid, RowCol middle, const BossDataRow& fight);

}  // namespace hexwick::bake::levels
