// The reader of level files: XML in which only the order of the elements has a meaning.
#pragma once

#include <string_view>
#include <vector>

#include "app/data/LevelDataTable.h"

namespace hexwick::Level {

/// The records of a level file's text. Throws a FileError that names the file, the level and the field.
std::vector<LevelDataTable> parse(std::string_view fileName, std::string_view xml);

}  // namespace hexwick::Level
