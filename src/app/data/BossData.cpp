/*
 * Builds, at compile time, the constant fight tables for the level bosses and the boss rush, and
 * looks rows up in them. Small builder functions turn short calls into the spell, move and turn
 * records of a row, filling only the fields that their kind of spell or motion needs. For a level
 * fight, getBossIndex turns the level into a position and getAllBossTable turns that position into
 * the row; boss-rush rows carry no level and are reached by position alone. Row order is therefore
 * part of the data, and moving a row changes its number. A spell list holds six at most, and
 * levels 45 and 160 use all six.
 */
#include "app/data/BossData.h"

namespace hexwick::BossData {
namespace {

using enum BubbleGroup;
using enum SpellRemoval;
using Targets = ShortList<SpellWord, 3>;

// Typed as BubbleTypeCode, so a SpellWord made from it names this one bubble and not a
// BubbleGroup. That lets a target list mix both kinds, as {NORMAL, PLANK} does at level 45.
constexpr BubbleTypeCode PLANK = Level::BUBBLE_SPE_MUBAN;
constexpr BubbleTypeCode COLOR_FISH = Level::BUBBLE_SPE_CAISE;
// Goes into SpellParams::size, so it is a ring number counted outwards from the boss and not a
// number of bubbles.
constexpr int INNER = 1;
constexpr int OUTER = 2;

// The timing of a spell, split off so that a row reads as "every 7 turns, 1 late". At level 29 the
// three spells {7}, {7, 1} and {7, 3} are first cast in turns 7, 8 and 10, and again in 14, 15 and
// 17.
struct Every {
    int turns;
    // Shifts the whole series without changing its period. Spells that build on each other share
    // `turns` and differ here, which keeps their order the same in every round.
    int delay = 0;
};

// The boss slot matters only in a row with two bosses: level 100 passes 2 to build around the
// second one, and the other rows rely on the default of 1.
constexpr BossSpell put(Every every, int ring, SpellWord what, int boss = 1) {
    return {every.turns,
            every.delay,
            BossSpellType::PUTAROUND,
            {.bossIndex = boss, .size = ring, .putType = what}};
}

// Works on what already lies in the ring, so the spell that supplies the targets has to be cast
// earlier. At level 45 the put and the first change are both {9, 1} and fall due in turn 10; the
// put stands first in the list, so its plain bubbles become planks in that same turn. With the two
// swapped, the change would look at the ring before they arrive.
constexpr BossSpell change(Every every, int ring, Targets from, SpellWord to, int boss = 1) {
    return {every.turns,
            every.delay,
            BossSpellType::CHANGEAROUND,
            {.bossIndex = boss, .size = ring, .targetType = from, .changeType = to}};
}

// Takes no boss slot, so bossIndex stays at its default of 1. At level 80 the outer ring is put in
// turn 14 and shed in turn 18, then put again in turn 26, which leaves it bare for eight turns of
// every twelve.
constexpr BossSpell shed(Every every, int ring, Targets what, SpellRemoval how) {
    return {every.turns,
            every.delay,
            BossSpellType::REMOVEAROUND,
            {.size = ring, .targetType = what, .spellType = how}};
}

// Restores one point of health per cast. The ring and target fields keep their defaults, since
// this type of spell has no use for them.
constexpr BossSpell heal(Every every, int boss = 1) {
    return {every.turns, every.delay, BossSpellType::ADDHEALTH, {.bossIndex = boss, .health = 1}};
}

/// Right, left and back. A triangle in both its rings has room for a reach of 65, a hexagon for 90.
constexpr BossMove swing(double speed, double reach) {
    // The middle leg is twice as long because legs are relative: with a reach of 45 the boss goes
    // to +45, then by -90 to -45, then by +45 back to 0. The legs must add up to nothing, or each
    // round would leave the boss further from its place.
    return {true, speed, {{reach, 0}, {-2 * reach, 0}, {reach, 0}}};
}

/// Around a flat diamond.
constexpr BossMove circuit(double speed, double reach) {
    // The height is fixed while the reach varies, so a wider circuit gets flatter, not taller.
    constexpr double RISE = 18;
    // With a reach of 50 the boss passes (50, 0), (0, 18), (-50, 0), (0, -18), (50, 0) and ends at
    // (0, 0). The first and last legs lead from the centre to the diamond's corner and back. These
    // six legs fill MovePath completely.
    return {true,
            speed,
            {{reach, 0}, {-reach, RISE}, {-reach, -RISE}, {reach, -RISE}, {reach, RISE}, {-reach, 0}}};
}

// Leaving out the second argument gives a board that has no steady spin and turns only through its
// rate. The sign of the second argument sets the direction, so 14 and -10 turn opposite ways.
constexpr BossRotate turning(double rate, double degreesPerSecond = 0) {
    return {true, rate, degreesPerSecond};
}

// Whatever a boss walls itself in with, a later spell or a shot can take away again.
constexpr std::array<BossDataRow, 7> AllBossTable{{
    {.Level = 29,
     .BossTable = {{4, 6}},
     .MoveTable = {false, 40, {{65, 0}, {-130, 0}, {65, 0}}},
     .RotateTable = {false, 60, 0},
     .SpellTable = {put({7}, INNER, NORMAL), change({7, 1}, INNER, {NORMAL}, PLANK),
                    change({7, 3}, INNER, {PLANK}, NORMAL)}},
    {.Level = 45,
     .BossTable = {{3, 5}},
     .MoveTable = {true, 55, {{90, 0}, {-130, 0}, {40, 0}}},
     .RotateTable = {false, 20, 0},
     .SpellTable = {put({9, 1}, INNER, NORMAL), change({9, 1}, INNER, {NORMAL}, PLANK),
                    change({9, 3}, INNER, {PLANK}, NORMAL), change({8, 2}, OUTER, {NORMAL, PLANK}, YUN),
                    change({8, 9}, OUTER, {YUN, NORMAL}, PLANK), put({12, 5}, OUTER, NORMAL)}},
    // Spins when hit, and grows a shell that it moults again.
    {.Level = 60,
     .BossTable = {{7, 6}},
     .RotateTable = turning(50),
     .SpellTable = {put({8}, INNER, NORMAL), change({8, 2}, INNER, {NORMAL}, HARD),
                    shed({8, 6}, INNER, {HARD}, DROP)}},
    // Drifts in a fog, and heals while it lasts.
    {.Level = 80,
     .BossTable = {{6, 5}},
     .MoveTable = swing(35, 45),
     .SpellTable = {put({8}, INNER, YUN), put({12, 2}, OUTER, NORMAL), heal({18}),
                    shed({12, 6}, OUTER, {ALL}, REMOVE)}},
    // A pair who take turns. They stand too close for outer rings.
    {.Level = 100,
     .BossTable = {{2, 4}, {5, 4}},
     .MoveTable = swing(20, 20),
     .SpellTable = {put({10}, INNER, NORMAL), put({10, 5}, INNER, YUN, 2),
                    change({10, 2}, INNER, {NORMAL}, HARD), heal({15}, 2)}},
    // Turns steadily inside a ring of ice.
    {.Level = 130,
     .BossTable = {{5, 7}},
     .RotateTable = turning(30, 14),
     .SpellTable = {put({10}, INNER, NORMAL), change({10, 1}, INNER, {NORMAL}, ICE),
                    change({10, 5}, INNER, {ICE}, COLOR_FISH), put({14, 3}, OUTER, NORMAL)}},
    // The last fight, with Captain Pinch: he travels, turns and knows every kind of spell.
    {.Level = 160,
     .BossTable = {{1, 9}},
     .MoveTable = circuit(35, 50),
     .RotateTable = turning(40, -10),
     .SpellTable = {put({12}, INNER, NORMAL), change({12, 3}, INNER, {NORMAL}, HARD),
                    put({16, 3}, OUTER, YUN), change({16, 6}, OUTER, {NORMAL, YUN}, PLANK),
                    shed({16, 8}, OUTER, {SPE}, DESTROY), heal({24})}},
}};

// In rising order of difficulty.
constexpr std::array<BossDataRow, 14> EndlessBossTable{{
    {.BossTable = {{4, 4}},
     .MoveTable = {false, 50, {{65, 0}, {-130, 0}, {65, 0}}},
     .RotateTable = {false, 60, 0},
     .SpellTable = {put({6}, INNER, NORMAL), change({6, 2}, INNER, {ALL}, YUN)}},
    {.BossTable = {{1, 4}},
     .MoveTable = {false, 30, {{50, 0}, {-100, 0}, {50, 0}}},
     .RotateTable = {false, 60, 0},
     .SpellTable = {put({6}, INNER, YUN), change({6, 1}, INNER, {ALL}, NORMAL),
                    change({6, 3}, INNER, {ALL}, YUN)}},
    {.BossTable = {{3, 4}}, .MoveTable = swing(30, 60), .SpellTable = {put({7}, INNER, NORMAL)}},
    {.BossTable = {{2, 4}},
     .RotateTable = turning(50),
     .SpellTable = {put({7}, INNER, NORMAL), change({7, 3}, INNER, {NORMAL}, YUN)}},
    {.BossTable = {{6, 4}},
     .MoveTable = swing(35, 50),
     .SpellTable = {put({8}, INNER, NORMAL), change({8, 1}, INNER, {NORMAL}, PLANK),
                    shed({8, 3}, INNER, {PLANK}, DROP)}},
    {.BossTable = {{5, 5}},
     .RotateTable = turning(40, 12),
     .SpellTable = {put({8}, INNER, NORMAL), change({8, 2}, INNER, {NORMAL}, COLOR_FISH)}},
    {.BossTable = {{1, 5}},
     .MoveTable = swing(45, 80),
     .SpellTable = {put({7}, INNER, NORMAL), change({7, 2}, INNER, {NORMAL}, HARD),
                    shed({7, 5}, INNER, {HARD}, REMOVE)}},
    {.BossTable = {{4, 5}}, .RotateTable = turning(60), .SpellTable = {put({7}, INNER, YUN), heal({10})}},
    {.BossTable = {{3, 6}},
     .MoveTable = circuit(40, 70),
     .SpellTable = {put({7}, INNER, NORMAL), put({10, 2}, OUTER, YUN), shed({10, 7}, OUTER, {ALL}, DROP)}},
    {.BossTable = {{2, 6}},
     .MoveTable = swing(35, 60),
     .RotateTable = turning(40),
     .SpellTable = {put({6}, INNER, NORMAL), change({6, 1}, INNER, {NORMAL}, PLANK),
                    change({6, 3}, INNER, {PLANK}, NORMAL)}},
    {.BossTable = {{6, 6}},
     .RotateTable = turning(30, -18),
     .SpellTable = {put({7}, INNER, HARD), heal({10, 2})}},
    {.BossTable = {{5, 7}},
     .MoveTable = swing(55, 80),
     .RotateTable = turning(30, 15),
     .SpellTable = {put({6}, INNER, YUN), put({10, 1}, OUTER, NORMAL),
                    change({10, 4}, OUTER, {NORMAL}, COLOR_FISH)}},
    {.BossTable = {{7, 7}},
     .MoveTable = circuit(50, 70),
     .RotateTable = turning(50),
     .SpellTable = {put({6}, INNER, NORMAL), change({6, 2}, INNER, {NORMAL}, HARD), put({12}, OUTER, PLANK),
                    shed({12, 3}, OUTER, {SPE}, DESTROY)}},
    {.BossTable = {{7, 8}},
     .MoveTable = circuit(60, 80),
     .RotateTable = turning(40, -20),
     .SpellTable = {put({6}, INNER, HARD), put({9, 2}, OUTER, YUN), shed({9, 7}, OUTER, {ALL}, DROP),
                    heal({9})}},
}};

}  // namespace

// Takes a position and not a level: 3 gives the fight of level 60. Pass a level through
// getBossIndex first; its 0 for a level without a boss finds no row here.
const BossDataRow* getAllBossTable(int i) {
    return findRow(AllBossTable, i);
}

// Only the position identifies these rows, since their Level stays 0. Unlike
// EndlessData::getEndlessBossTable, which takes a level of the boss rush and returns a reference,
// this can return null.
const BossDataRow* getEndlessBossTable(int i) {
    return findRow(EndlessBossTable, i);
}

// Level 60 is the third row, at offset 2, so the result is 3; level 61 has no row and gives 0. The
// added 1 keeps the first row, level 29, apart from "none".
int getBossIndex(int level) {
    // A linear search, so the rows need not be sorted by level. If two rows had the same level,
    // the first would win.
    const auto row = std::ranges::find(AllBossTable, level, &BossDataRow::Level);
    return row == AllBossTable.end() ? 0 : static_cast<int>(row - AllBossTable.begin()) + 1;
}

}  // namespace hexwick::BossData
