/*
 * Answers which chapter a level belongs to and where it stands on that map, from one row of data
 * per chapter.
 */
#include "app/views/levelScene/Chapter.h"

#include "app/data/Tables.h"

namespace hexwick {
namespace {

constexpr std::array<Chapter, 2> CHAPTERS{{
    {.levels = MAP_ONE_LEVELPOSITION,
     .tableTop = MAP_ONE_TABLE_TOP,
     .picture = "bg/big_map_one_",
     .secondPictureY = 1517,
     .height = 3517,
     .positionLimitation = 2800},
    {.levels = MAP_TWO_LEVELPOSITION,
     .tableTop = std::nullopt,
     .picture = "bg/big_map_two_",
     .secondPictureY = 2000,
     .height = 2635,
     .positionLimitation = 1500},
}};

}  // namespace

const Chapter& Chapter::get(int index) {
    return nearestRow(CHAPTERS, index);
}

int Chapter::findIndex(int level) {
    // The second table's first level is the border: 100 gives 1, 101 gives 2.
    return level < get(2).levels.front().level ? 1 : 2;
}

bool Chapter::isInRange(int level) const {
    return level >= levels.front().level && level <= levels.back().level;
}

Vec2 Chapter::getLevelPosition(int level) const {
    // Indexes by distance from the first level, so a table's levels must be consecutive and in
    // order. Level 3 is row 2, and its y becomes 3620 - 3401 = 219.
    const LevelPosition& row = *(levels.begin() + (isInRange(level) ? level - levels.front().level : 0));
    return {row.x, tableTop ? *tableTop - row.y : row.y};
}

}  // namespace hexwick
