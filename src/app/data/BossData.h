// Every big-boss fight: who stands on the board, how it travels and turns, and the spells that are cast.
// Rows never change: a board keeps its own turn counters. Positions and boss slots count from 1.
#pragma once

#include <variant>

#include "app/data/Level.h"
#include "app/data/Tables.h"
#include "engine/core/Geometry.h"

namespace hexwick {

struct BossEntry {
    int BossType = 1;  ///< 1 to 7: its pictures, its voice and, in the boss rush, its shape.
    int BossHealth = 1;
};

struct BossMove {
    bool MoveFlag = false;
    double MoveSpeed = 0;
    ShortList<Vec2, 6> MovePath;  ///< Legs, each from where the last one ended; they add up to nothing.
};

struct BossRotate {
    bool RotateFlag = false;
    double RotateRate = 0;      ///< How readily a shot turns the board.
    double RotateConstant = 0;  ///< Degrees a second.
};

enum class BubbleGroup { ALL, NORMAL, HARD, YUN, ICE, SPE };

/// Names the bubbles that a spell takes or makes: a whole group, or one code.
using SpellWord = std::variant<BubbleGroup, BubbleTypeCode>;

enum class BossSpellType { REMOVEAROUND, PUTAROUND, CHANGEAROUND, ADDHEALTH };

/// How REMOVEAROUND takes bubbles away: flung into the drop field, popped for no points, or just gone.
enum class SpellRemoval { DROP, REMOVE, DESTROY };

/// Each type of spell reads the fields that it needs.
struct SpellParams {
    int bossIndex = 1;
    int size = 1;  ///< Ring 1 touches the boss, and ring 2 lies around ring 1.
    ShortList<SpellWord, 3> targetType;
    SpellWord putType = BubbleGroup::NORMAL;
    SpellWord changeType = BubbleGroup::NORMAL;
    SpellRemoval spellType = SpellRemoval::DROP;
    int health = 0;
};

/// First cast in turn `DelayTurn` + `MaxTurn`, then every `MaxTurn` turns.
struct BossSpell {
    int MaxTurn = 1;
    int DelayTurn = 0;
    BossSpellType SpellType = BossSpellType::PUTAROUND;
    SpellParams Params;
};

struct BossDataRow {
    int Level = 0;                      ///< The level that it is fought in; 0 in the boss rush.
    ShortList<BossEntry, 2> BossTable;  ///< In the order in which a scan from the top left meets them.
    BossMove MoveTable;
    BossRotate RotateTable;
    ShortList<BossSpell, 6> SpellTable;  ///< Spells due in the same turn are cast in this order.
};

namespace BossData {

inline constexpr std::array FEMALE_BOSS_TABLE{3, 5, 6};
inline constexpr std::array NORMAL_BOSS_TABLE{1, 2, 3, 4, 5, 6, 7};

/// Null when there is no such row.
const BossDataRow* getAllBossTable(int i);
const BossDataRow* getEndlessBossTable(int i);

/// The position of a level's row, or 0 when it has none.
int getBossIndex(int level);

/// The others are triangles.
constexpr bool isHexgonBoss(int bossType) {
    return bossType != 4 && bossType != 6;
}

constexpr bool isMaleBoss(int bossType) {
    return std::ranges::count(FEMALE_BOSS_TABLE, bossType) == 0;
}

constexpr bool isNormalBoss(int index) {
    return std::ranges::count(NORMAL_BOSS_TABLE, index) > 0;
}

}  // namespace BossData
}  // namespace hexwick
