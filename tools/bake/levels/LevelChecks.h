// Everything that must hold of a level before the game may load it.
#pragma once

#include "app/data/LevelDataTable.h"

namespace hexwick::bake::levels {

/// Throws a BakeError with the first reason why the level is unsound.
void checkLevel(const LevelDataTable& record);

}  // namespace hexwick::bake::levels
