// Picks the board class of a level.
#pragma once

#include <memory>

#include "app/boards/BubbleBoard.h"
#include "app/data/LevelDataTable.h"

namespace hexwick::Board {

/// Not yet laid out: the scene adds it and then calls `initialBoard`.
std::unique_ptr<BubbleBoard> make(PlayScene& scene, const LevelDataTable& record);

}  // namespace hexwick::Board
