// The records of the level mode and the wheels of the duo rush, read once and kept for the run. MyApp owns
// it.
#pragma once

#include <vector>

#include "app/data/LevelDataTable.h"

namespace hexwick {

/// Records never change: whoever recolours a layout does so on a copy.
class LevelData {
public:
    static constexpr int DUO_LAYOUTS = 50;

    /// Reads the level mode's file. Throws FileError when it is missing, damaged or short of levels.
    LevelData();

    /// Numbers wrap around: 161 is level 1 again, and 0 is level 160.
    const LevelDataTable& getLevelTable(int i) const;

    /// Wraps around likewise. The file is read when it is first needed.
    const LevelDataTable& getDuoTable(int i);

private:
    std::vector<LevelDataTable> gameLevelData;
    std::vector<LevelDataTable> gameDuoData;
};

LevelData& levelData();

}  // namespace hexwick
