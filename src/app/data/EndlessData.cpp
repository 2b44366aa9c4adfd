/*
 * Supplies the endless modes with their ranks, stages, speed patterns and rewards by level, and
 * draws random bubbles from weighted lists. The lookups return references or spans into constant
 * tables, so nothing is copied and the results stay valid throughout the program. Such a list of
 * rates then goes to createRandomBubble, which makes one cell per call. The only state that
 * changes is the caller's Random, and some lookups advance it too, so the number and order of
 * calls affect every later draw.
 */
#include "app/data/EndlessData.h"

#include "app/data/WeightedDraw.h"

namespace hexwick {
namespace {

using enum Goods;
using RankTable = std::array<EndlessRank, ENDLESS_RANKS>;

// Gives both rank tables the same twelve names, with only the levels differing. Pass all twelve
// levels in rising order: a shorter list still compiles, but the missing ones become 0 and upset
// the binary search in getEndlessRank.
constexpr RankTable ranksAt(const std::array<int, ENDLESS_RANKS>& levels) {
    RankTable ranks{{{0, "Trainee Sailor"},
                     {0, "Seaman"},
                     {0, "Senior Sailor"},
                     {0, "Boatswain"},
                     {0, "Master Gunner"},
                     {0, "Second Mate"},
                     {0, "Chief Mate"},
                     {0, "Captain"},
                     {0, "Fleet Commander"},
                     {0, "Admiral"},
                     {0, "Lord Of The Sea"},
                     {0, "King Of The Ocean"}}};
    // Replaces the zeros that stand in the list of names above; a level belongs to the name at the
    // same position.
    for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i].Level = levels[i];
    return ranks;
}

// Each number is the last level at which its rank is still held, so 10 and then 12 means that
// levels 11 and 12 share the eleventh rank.
constexpr RankTable BOSS_RUSH_RANKS = ranksAt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15});
constexpr RankTable OTHER_RANKS = ranksAt({1, 2, 3, 4, 5, 7, 8, 10, 12, 13, 15, 18});

/// A weight for every kind, in the order of CellKind.
constexpr CellRateTable weights(const std::array<int, 14>& rates) {
    CellRateTable table;
    // The size before each append is the number of the next kind, so the first rate goes to kind
    // 0, EMPTY, and the second to kind 1, NORMAL. This needs CellKind to count up from 0 without
    // gaps. A kind added in the middle of the enum shifts the meaning of every later column, and
    // zeros must be written out to hold their places.
    for (const int rate : rates) table.append({static_cast<CellKind>(table.size()), rate});
    return table;
}

// clang-format off
constexpr std::array<EndlessTimeStage, 16> EndlessTimeTable{{
    //               empty   cloud   ice     blitz   poison  puffer  squid
    //                   plain   shell   plank   whirl   fish    star    time
    {20, 3, weights({10, 90,  0,  0,  0,  0,  0,  0,  0,  0,  2,  0,  0,  8})},
    {16, 3, weights({10, 90,  0,  0,  0,  5,  2,  0,  0,  0,  2,  0,  0,  8})},
    {16, 3, weights({10, 30,  0,  0, 50,  3,  2,  0,  0,  0,  2,  0,  0,  8})},
    {16, 3, weights({10, 50,  0, 50,  0,  3,  2,  0,  0,  0,  2,  0,  0,  8})},
    {16, 3, weights({10, 40, 20, 10, 10,  3,  2,  2,  0,  0,  2,  0,  0,  5})},
    {16, 4, weights({10, 80,  0,  0,  0,  3,  2,  3,  0, 10,  2,  3,  0,  5})},
    {16, 4, weights({10, 30, 50,  0,  0,  3,  2,  3,  0,  0,  2,  0,  0,  5})},
    {16, 4, weights({10, 30,  0,  0, 50,  3,  2,  3,  0,  0,  2,  0,  0,  5})},
    {16, 4, weights({10, 30,  0, 50,  0,  3,  2,  3,  0,  0,  2,  0,  0,  5})},
    {16, 4, weights({10, 40, 10, 10, 10,  3,  2,  3,  0,  0,  2,  2,  0,  5})},
    {16, 4, weights({10, 20,  0,  0, 60,  5,  2,  5,  0,  0,  2,  0,  5,  5})},
    {16, 4, weights({10, 20, 60,  0,  0,  5,  2,  5,  0,  0,  2,  0,  5,  5})},
    {16, 4, weights({10, 20,  0, 60,  0,  5,  2,  5,  0,  0,  2,  0,  5,  5})},
    {16, 4, weights({10, 40,  0,  0,  0,  5,  2,  5,  0, 40,  2,  0,  0,  5})},
    {16, 4, weights({10, 60, 10, 10,  0,  5,  2,  5,  0,  0,  2,  5,  2,  5})},
    {16, 5, weights({10, 60, 10, 10, 10,  5,  2,  5,  2,  1,  2,  5,  2,  5})},
}};
// clang-format on

constexpr int START_TIME = 100;
// Used by levels 2 and 3; the next three constants serve levels 4 to 6, 7 to 9 and 10 to 12.
constexpr int DUO_TIME_1 = 60;
constexpr int DUO_TIME_2 = 65;
constexpr int DUO_TIME_3 = 70;
constexpr int DUO_TIME_4 = 75;
// How many rows at the end of EndlessDuoTable are drawn from once a level lies beyond the table.
// It must not exceed the number of rows.
constexpr int REPEATED_DUO_LEVELS = 3;

constexpr std::array<EndlessDuoLevel, 12> EndlessDuoTable{{
    {START_TIME, 3, {30, 80}, {1, 1}, {1, 20}},
    {DUO_TIME_1, 3, {30, 80}, {1, 1}, {1, 20}},
    {DUO_TIME_1, 3, {30, 80}, {1, 3}, {1, 20}},
    {DUO_TIME_2, 4, {30, 100}, {1, 5}, {11, 30}},
    {DUO_TIME_2, 4, {30, 100}, {1, 5}, {11, 30}},
    {DUO_TIME_2, 4, {30, 100}, {1, 5}, {11, 30}},
    {DUO_TIME_3, 4, {30, 100}, {3, 7}, {21, 40}},
    {DUO_TIME_3, 4, {30, 100}, {3, 7}, {21, 40}},
    {DUO_TIME_3, 4, {30, 100}, {3, 7}, {21, 40}},
    {DUO_TIME_4, 5, {30, 100}, {5, 10}, {31, 50}},
    {DUO_TIME_4, 5, {30, 100}, {5, 10}, {31, 50}},
    {DUO_TIME_4, 5, {30, 100}, {5, 10}, {31, 50}},
}};

// A named constant and not a temporary, because getEndlessDuoSpeedTable returns a reference to it.
constexpr SpeedPattern STILL_PATTERN{{0, 0, SpeedSegment::FOREVER}};

// Only about half of the lookups get this far, as the others receive STILL_PATTERN. The first row
// is a single segment without end; the others are made of segments that each run out.
constexpr std::array<SpeedPattern, 10> EndlessDuoSpeedTable{{
    {{30, 0, SpeedSegment::FOREVER}},
    {{30, 0, 5}, {-30, 0, 5}},
    {{40, 0, 3}, {40, -10, 4}, {0, -10, 4}},
    {{10, 5, 6}, {40, 0, 2}, {-40, 5, 6}},
    {{10, 15, 2}, {40, 0, 4}, {-40, 0, 4}, {-40, 15, 2}},
    {{40, 0, 4}, {-5, 0, 2}, {40, 0, 5}, {-5, 0, 2}},
    {{10, 5, 2}, {-20, -5, 2}, {30, 5, 2}, {-40, 0, 4}, {30, -5, 2}, {-20, 5, 2}},
    {{40, 0, 3}, {5, 0, 3}, {-40, 0, 3}, {-5, 0, 3}},
    {{40, 0, 5}, {-40, 0, 5}, {-40, 10, 4}, {0, 10, 4}, {-40, 0, 5}},
    {{40, 0, 1.5}, {-40, 0, 1.5}, {20, 0, 2}, {0, 0, 1}, {20, 0, 2}, {-40, 0, 1.5}, {40, 0, 1.5}},
}};

using RewardTier = ShortList<RewardRow, 13>;

// Equal weights make each of the five goods a one in five chance, whereas coins have 7 in 10 in
// the second to fourth tiers.
constexpr RewardTier TIERS_8_AND_9{{MIAOZHUNXIAN, {1, 1}, 1},
                                   {JINZHANGYU, {1, 2}, 1},
                                   {DUNZHANGYU, {1, 2}, 1},
                                   {XINGYUNZHANGYU, {1, 2}, 1},
                                   {COIN, {35, 45}, 1}};

// One tier per level, weighted within itself. The weights of the last tier add up to 188, so its
// 20 for coins is about 11 per cent. Its 13 entries fill a RewardTier, so another kind of goods
// needs a larger capacity there.
constexpr std::array<RewardTier, 10> EndlessNormalRewardTable{{
    {{COIN, {1, 5}, 1}},
    {{COIN, {10, 15}, 7}, {JINZHANGYU, {1, 1}, 1}, {DUNZHANGYU, {1, 1}, 1}, {XINGYUNZHANGYU, {1, 1}, 1}},
    {{COIN, {5, 10}, 7}, {JINZHANGYU, {1, 1}, 1}, {DUNZHANGYU, {1, 1}, 1}, {XINGYUNZHANGYU, {1, 1}, 1}},
    {{COIN, {10, 20}, 7}, {JINZHANGYU, {1, 1}, 1}, {DUNZHANGYU, {1, 1}, 1}, {XINGYUNZHANGYU, {1, 1}, 1}},
    {{MIAOZHUNXIAN, {1, 1}, 1},
     {COIN, {15, 25}, 6},
     {JINZHANGYU, {1, 1}, 1},
     {DUNZHANGYU, {1, 1}, 1},
     {XINGYUNZHANGYU, {1, 1}, 1}},
    {{MIAOZHUNXIAN, {1, 1}, 1},
     {COIN, {25, 30}, 6},
     {JINZHANGYU, {1, 1}, 1},
     {DUNZHANGYU, {1, 1}, 1},
     {XINGYUNZHANGYU, {1, 1}, 1}},
    {{MIAOZHUNXIAN, {1, 1}, 1}, {COIN, {30, 40}, 1}},
    TIERS_8_AND_9,
    TIERS_8_AND_9,
    {{MIAOZHUNXIAN, {1, 2}, 30},
     {JINZHANGYU, {1, 2}, 30},
     {DUNZHANGYU, {1, 2}, 30},
     {XINGYUNZHANGYU, {1, 2}, 30},
     {COIN, {45, 50}, 20},
     {SANQIU, {1, 1}, 10},
     {JIAWU, {1, 1}, 5},
     {DIAMOND, {1, 1}, 3},
     {DIANCI, {1, 1}, 3},
     {TONGSE, {1, 1}, 5},
     {YULEI, {1, 1}, 2},
     {ZHADAN, {1, 1}, 10},
     {BAIDA, {1, 1}, 10}},
}};

}  // namespace

// Draws the kind first and then, for kinds that come in colours, the colour. `colors` must
// therefore hold at least one entry whenever such a kind has a weight. With the first time stage
// the weights add up to 110, so a plain bubble comes up in 90 of 110 draws, about 82 per cent.
BubbleTypeCode createRandomBubble(const CellRateTable& rates, std::span<const BubbleTypeCode> colors,
                                  Random& random) {
    // Picks a colour only when it is called, so empty cells and special bubbles use up no second
    // random number.
    const auto colored = [&](const Level::ColorCodes& kind) {
        return Level::coverWith(kind, random.pick(colors));
    };
    // There is no default case, which lets compilers warn when a new CellKind is not handled here.
    switch (drawWeighted(rates, random).kind) {
        case CellKind::EMPTY: break;
        case CellKind::NORMAL: return colored(Level::getNormalBubbleTable());
        case CellKind::YUN: return colored(Level::getYunBubbleTable());
        case CellKind::HARD: return colored(Level::getHardBubbleTable());
        case CellKind::ICE: return colored(Level::getIceBubbleTable());
        case CellKind::MUBAN: return Level::BUBBLE_SPE_MUBAN;
        case CellKind::DIANCI: return Level::BUBBLE_SPE_DIANCI;
        case CellKind::XUANWO: return Level::BUBBLE_SPE_XUANWO;
        case CellKind::DU: return Level::BUBBLE_SPE_DU;
        case CellKind::CAISE: return Level::BUBBLE_SPE_CAISE;
        case CellKind::HETUN: return Level::BUBBLE_SPE_HETUN;
        case CellKind::HAIXING: return Level::BUBBLE_SPE_HAIXING;
        case CellKind::WUZEI: return Level::BUBBLE_SPE_WUZEI;
        case CellKind::ADDTIME: return Level::BUBBLE_SPE_ADDTIME;
    }
    // Reached through the break of EMPTY: an empty cell is a normal result and not an error.
    return Level::BUBBLE_NULL;
}

namespace EndlessData {

const RankTable& getEndlessRankTable(EndlessMode mode) {
    return mode == EndlessMode::BOSSRUSH ? BOSS_RUSH_RANKS : OTHER_RANKS;
}

// Returns a rank number from 1 to ENDLESS_RANKS, not an index, so subtract 1 before reading the
// rank table with it.
int getEndlessRank(EndlessMode mode, int level) {
    const RankTable& ranks = getEndlessRankTable(mode);
    // Counts the ranks whose Level is below the given one. In the boss rush, level 12 has ten of
    // them (1 to 10) and gets rank 11, while level 13 has eleven and gets rank 12. The binary
    // search relies on rising levels.
    const auto passed = std::ranges::lower_bound(ranks, level, {}, &EndlessRank::Level) - ranks.begin();
    // Past the last threshold all twelve ranks are counted, which would give 13; the minimum keeps
    // the top rank. Level 1 counts none and gets rank 1.
    return std::min(static_cast<int>(passed) + 1, ENDLESS_RANKS);
}

// Stage 16 also serves the levels after it, so endless play never runs out of stages.
const EndlessTimeStage& getEndlessTimeTable(int level) {
    return nearestRow(EndlessTimeTable, level);
}

// Levels 1 to 12 have their own rows and leave `random` untouched. Later ones draw a row from 12 -
// 3 + 1 = 10 up to 12, so asking twice for the same late level may pick different rows; keep the
// result for as long as the level lasts.
const EndlessDuoLevel& getEndlessDuoTable(int level, Random& random) {
    constexpr int LAST = EndlessDuoTable.size();
    return nearestRow(EndlessDuoTable,
                      level <= LAST ? level : random.between(LAST - REPEATED_DUO_LEVELS + 1, LAST));
}

const SpeedPattern& getEndlessDuoSpeedTable(int index, Random& random) {
    // An even toss comes first, so each call uses up one random number, and in the still half
    // `index` plays no part.
    return random.between(1, 2) == 1 ? STILL_PATTERN : nearestRow(EndlessDuoSpeedTable, index);
}

std::span<const RewardRow> getEndlessNormalRewardTable(int level) {
    // The span looks straight into the table. This depends on nearestRow returning a reference,
    // since a span over a copied row would dangle as soon as this function returns.
    return nearestRow(EndlessNormalRewardTable, level);
}

}  // namespace EndlessData
}  // namespace hexwick
