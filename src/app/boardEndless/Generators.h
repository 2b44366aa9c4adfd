// The random boards of the three rushes. Each is a value that depends on nothing but its level and a Random.
#pragma once

#include <vector>

#include "app/data/BossData.h"
#include "app/data/EndlessData.h"
#include "app/data/LevelDataTable.h"
#include "app/model/RowCol.h"

namespace hexwick {

class LevelData;
class Random;

struct GeneratedBossLevel {
    /// Where the boss stands in `lair`.
    static constexpr RowCol BOSS_CENTER{11, 6};

    const BossDataRow* fight;
    std::vector<BubbleTypeCode> colors;
    Layout lair;    ///< The boss in its two rings.
    Layout field;   ///< The root row, and all that hangs from it.
    int fieldRows;  ///< With the root row.
};

struct GeneratedDuoLevel {
    LevelDataTable wheel;
    SpeedPattern speedTable;
};

GeneratedBossLevel generateBossLevel(int level, Random& random);
/// With `fight` in place of one drawn from those of the level.
GeneratedBossLevel generateBossLevel(int level, const BossDataRow& fight, Random& random);
GeneratedDuoLevel generateDuoLevel(int level, LevelData& wheels, Random& random);

/// The rows of one stage of the time rush. The last is full, so that the stage below can hang from it.
Layout generateStage(const EndlessTimeStage& stage, std::span<const BubbleTypeCode> colors, Random& random);

}  // namespace hexwick
