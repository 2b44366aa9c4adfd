// Turns the drawn levels and wheels into the two level files of the game.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Files.h"
#include "bake/core/Job.h"
#include "bake/levels/LevelSource.h"

namespace hexwick::bake::levels {

/// The XML of a level file. Throws unless the levels are sound and numbered from 1 to `count`.
std::string compileLevels(const std::vector<LevelSource>& levels, int count);

/// "Default.xml" from the files `level-*.levels` of the folder, and "duo.xml" from `wheel-*.levels`.
Jobs levelJobs(const Path& folder);

}  // namespace hexwick::bake::levels
