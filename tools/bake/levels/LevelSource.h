// The reader of `.levels` files, in which a designer draws levels. docs/levels.md describes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/data/LevelDataTable.h"

namespace hexwick::bake::levels {

struct LevelSource {
    std::string place;  ///< The file, line, number and name, as errors give them.
    LevelDataTable record;
};

/// Throws a BakeError that names the place of whatever can't be read.
std::vector<LevelSource> parseLevels(std::string_view fileName, std::string_view text);

}  // namespace hexwick::bake::levels
