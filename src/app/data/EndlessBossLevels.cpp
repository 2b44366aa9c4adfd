// The levels of the boss rush.
#include "app/data/EndlessData.h"

namespace hexwick {
namespace {

using enum CellKind;

// clang-format off
constexpr std::array<EndlessBossLevel, 15> EndlessBossTable{{
    // Levels 1 to 3 bring in clouds, shells and planks.
    {.Time = 120, .Row = 25, .BubbleType = 3, .MaxSame = 6,
     .BubbleRateTable =
     {{EMPTY, 15}, {NORMAL, 70}, {YUN, 13}, {ADDTIME, 2}},
     .BossIndex = {1, 2}, .BossRateTable = {{NORMAL, 100}},
     .RewardTable =
     {{Goods::COIN, {5, 10}, 5}, {Goods::COIN, {15, 20}, 3}, {Goods::MIAOZHUNXIAN, {1, 1}, 2}}},
    {.Time = 80, .Row = 25, .BubbleType = 3, .MaxSame = 5,
     .BubbleRateTable =
     {{EMPTY, 10}, {NORMAL, 67}, {YUN, 10}, {HARD, 10}, {ADDTIME, 2}},
     .BossIndex = {3, 4}, .BossRateTable = {{NORMAL, 100}},
     .RewardTable =
     {{Goods::COIN, {10, 20}, 5}, {Goods::COIN, {30, 40}, 2}, {Goods::MIAOZHUNXIAN, {1, 1}, 3}}},
    {.Time = 70, .Row = 25, .BubbleType = 4, .MaxSame = 6,
     .BubbleRateTable =
     {{EMPTY, 10}, {NORMAL, 66}, {YUN, 10}, {HARD, 5}, {MUBAN, 2}, {ADDTIME, 2}},
     .BossIndex = {5, 6}, .BossRateTable = {{NORMAL, 100}},
     .RewardTable =
     {{Goods::COIN, {10, 25}, 2}, {Goods::COIN, {30, 50}, 4}, {Goods::JINZHANGYU, {1, 1}, 2},
      {Goods::MIAOZHUNXIAN, {1, 1}, 2}}},

    // From here the rings have covers too, and the field gains one new thing at a time.
    {.Time = 70, .Row = 25, .BubbleType = 4, .MaxSame = 6,
     .BubbleRateTable =
     {{EMPTY, 10}, {NORMAL, 64}, {YUN, 10}, {HARD, 8}, {MUBAN, 3}, {DIANCI, 2}, {ADDTIME, 3}},
     .BossIndex = {5, 6, 7}, .BossRateTable = {{NORMAL, 90}, {YUN, 10}},
     .RewardTable =
     {{Goods::COIN, {20, 35}, 3}, {Goods::COIN, {40, 60}, 3}, {Goods::JINZHANGYU, {1, 1}, 2},
      {Goods::DUNZHANGYU, {1, 1}, 2}}},
    {.Time = 70, .Row = 25, .BubbleType = 4, .MaxSame = 6,
     .BubbleRateTable =
     {{EMPTY, 10}, {NORMAL, 60}, {YUN, 10}, {HARD, 8}, {MUBAN, 3}, {DIANCI, 2}, {HETUN, 2}, {XUANWO, 2},
      {ADDTIME, 3}},
     .BossIndex = {7, 8}, .BossRateTable = {{NORMAL, 85}, {YUN, 15}},
     .RewardTable =
     {{Goods::COIN, {30, 45}, 3}, {Goods::COIN, {50, 70}, 3}, {Goods::XINGYUNZHANGYU, {1, 1}, 2},
      {Goods::SANQIU, {1, 1}, 1}, {Goods::BAIDA, {1, 1}, 1}}},
    {.Time = 70, .Row = 25, .BubbleType = 4, .MaxSame = 5,
     .BubbleRateTable =
     {{EMPTY, 10}, {NORMAL, 56}, {YUN, 10}, {HARD, 8}, {MUBAN, 3}, {DIANCI, 2}, {HETUN, 2}, {CAISE, 6},
      {ADDTIME, 3}},
     .BossIndex = {7, 8, 9}, .BossRateTable = {{NORMAL, 80}, {YUN, 10}, {HARD, 10}},
     .RewardTable =
     {{Goods::COIN, {40, 55}, 3}, {Goods::COIN, {60, 80}, 3}, {Goods::SANQIU, {1, 1}, 2},
      {Goods::BAIDA, {1, 1}, 1}, {Goods::ZHADAN, {1, 1}, 1}}},
    {.Time = 70, .Row = 27, .BubbleType = 4, .MaxSame = 5,
     .BubbleRateTable =
     {{EMPTY, 9}, {NORMAL, 55}, {YUN, 12}, {HARD, 12}, {MUBAN, 3}, {DIANCI, 2}, {HETUN, 2}, {XUANWO, 2},
      {ADDTIME, 3}},
     .BossIndex = {9, 10}, .BossRateTable = {{NORMAL, 75}, {YUN, 15}, {HARD, 10}},
     .RewardTable =
     {{Goods::COIN, {50, 70}, 3}, {Goods::COIN, {80, 100}, 2}, {Goods::MIAOZHUNXIAN, {1, 2}, 2},
      {Goods::BAIDA, {1, 1}, 2}, {Goods::ZHADAN, {1, 1}, 1}}},
    {.Time = 70, .Row = 27, .BubbleType = 4, .MaxSame = 5,
     .BubbleRateTable =
     {{EMPTY, 9}, {NORMAL, 53}, {YUN, 12}, {HARD, 12}, {MUBAN, 3}, {DIANCI, 2}, {HETUN, 2}, {DU, 2},
      {HAIXING, 2}, {ADDTIME, 3}},
     .BossIndex = {9, 10, 11}, .BossRateTable = {{NORMAL, 70}, {YUN, 15}, {HARD, 15}},
     .RewardTable =
     {{Goods::COIN, {60, 80}, 3}, {Goods::COIN, {90, 120}, 2}, {Goods::JIAWU, {1, 1}, 1},
      {Goods::ZHADAN, {1, 1}, 2}, {Goods::YULEI, {1, 1}, 1}, {Goods::DIAMOND, {1, 1}, 1}}},

    // A fifth colour, eased by a plainer field and more helpers.
    {.Time = 75, .Row = 27, .BubbleType = 5, .MaxSame = 6,
     .BubbleRateTable =
     {{EMPTY, 10}, {NORMAL, 64}, {YUN, 8}, {HARD, 6}, {MUBAN, 2}, {DIANCI, 3}, {HETUN, 3}, {ADDTIME, 4}},
     .BossIndex = {10, 11}, .BossRateTable = {{NORMAL, 80}, {YUN, 10}, {HARD, 10}},
     .RewardTable =
     {{Goods::COIN, {70, 100}, 3}, {Goods::COIN, {110, 140}, 2}, {Goods::JIAWU, {1, 1}, 1},
      {Goods::ZHADAN, {1, 2}, 2}, {Goods::YULEI, {1, 1}, 1}, {Goods::DIAMOND, {1, 1}, 1}}},
    {.Time = 75, .Row = 27, .BubbleType = 5, .MaxSame = 6,
     .BubbleRateTable =
     {{EMPTY, 9}, {NORMAL, 58}, {YUN, 10}, {HARD, 8}, {MUBAN, 3}, {DIANCI, 3}, {HETUN, 3}, {XUANWO, 2},
      {ADDTIME, 4}},
     .BossIndex = {11, 12}, .BossRateTable = {{NORMAL, 75}, {YUN, 15}, {HARD, 10}},
     .RewardTable =
     {{Goods::COIN, {90, 120}, 3}, {Goods::COIN, {130, 160}, 2}, {Goods::BAIDA, {1, 2}, 1},
      {Goods::YULEI, {1, 1}, 2}, {Goods::TONGSE, {1, 1}, 1}, {Goods::DIAMOND, {1, 2}, 1}}},
    {.Time = 70, .Row = 29, .BubbleType = 5, .MaxSame = 6,
     .BubbleRateTable =
     {{EMPTY, 9}, {NORMAL, 53}, {YUN, 10}, {HARD, 8}, {MUBAN, 3}, {DIANCI, 3}, {HETUN, 3}, {CAISE, 5},
      {DU, 2}, {ADDTIME, 4}},
     .BossIndex = {11, 12, 13}, .BossRateTable = {{NORMAL, 70}, {YUN, 15}, {HARD, 15}},
     .RewardTable =
     {{Goods::COIN, {100, 140}, 3}, {Goods::COIN, {150, 190}, 2}, {Goods::JIAWU, {1, 1}, 1},
      {Goods::TONGSE, {1, 1}, 2}, {Goods::DIANCI, {1, 1}, 1}, {Goods::DIAMOND, {1, 2}, 1}}},
    {.Time = 70, .Row = 29, .BubbleType = 5, .MaxSame = 5,
     .BubbleRateTable =
     {{EMPTY, 8}, {NORMAL, 52}, {YUN, 12}, {HARD, 10}, {MUBAN, 4}, {DIANCI, 3}, {HETUN, 3}, {XUANWO, 2},
      {HAIXING, 2}, {ADDTIME, 4}},
     .BossIndex = {12, 13}, .BossRateTable = {{NORMAL, 65}, {YUN, 20}, {HARD, 15}},
     .RewardTable =
     {{Goods::COIN, {120, 160}, 3}, {Goods::COIN, {170, 220}, 2}, {Goods::YULEI, {1, 2}, 1},
      {Goods::TONGSE, {1, 1}, 1}, {Goods::DIANCI, {1, 1}, 2}, {Goods::DIAMOND, {1, 3}, 1}}},
    {.Time = 65, .Row = 29, .BubbleType = 5, .MaxSame = 5,
     .BubbleRateTable =
     {{EMPTY, 8}, {NORMAL, 48}, {YUN, 12}, {HARD, 12}, {MUBAN, 4}, {DIANCI, 3}, {HETUN, 3}, {XUANWO, 2},
      {DU, 2}, {HAIXING, 2}, {ADDTIME, 4}},
     .BossIndex = {12, 13, 14}, .BossRateTable = {{NORMAL, 60}, {YUN, 20}, {HARD, 20}},
     .RewardTable =
     {{Goods::COIN, {140, 190}, 3}, {Goods::COIN, {200, 250}, 2}, {Goods::JIAWU, {1, 2}, 1},
      {Goods::TONGSE, {1, 2}, 1}, {Goods::DIANCI, {1, 1}, 1}, {Goods::DIAMOND, {2, 3}, 2}}},
    {.Time = 65, .Row = 31, .BubbleType = 5, .MaxSame = 5,
     .BubbleRateTable =
     {{EMPTY, 7}, {NORMAL, 43}, {YUN, 14}, {HARD, 14}, {MUBAN, 4}, {DIANCI, 3}, {HETUN, 3}, {XUANWO, 3},
      {CAISE, 4}, {DU, 2}, {ADDTIME, 3}},
     .BossIndex = {13, 14}, .BossRateTable = {{NORMAL, 55}, {YUN, 25}, {HARD, 20}},
     .RewardTable =
     {{Goods::COIN, {170, 220}, 3}, {Goods::COIN, {230, 300}, 2}, {Goods::YULEI, {1, 2}, 1},
      {Goods::TONGSE, {1, 2}, 1}, {Goods::DIANCI, {1, 2}, 1}, {Goods::DIAMOND, {2, 4}, 2}}},

    // This row serves every level from 15 on.
    {.Time = 60, .Row = 31, .BubbleType = 5, .MaxSame = 4,
     .BubbleRateTable =
     {{EMPTY, 6}, {NORMAL, 38}, {YUN, 15}, {HARD, 15}, {MUBAN, 4}, {DIANCI, 3}, {HETUN, 3}, {XUANWO, 3},
      {CAISE, 4}, {DU, 3}, {HAIXING, 3}, {ADDTIME, 3}},
     .BossIndex = {13, 14}, .BossRateTable = {{NORMAL, 50}, {YUN, 25}, {HARD, 25}},
     .RewardTable =
     {{Goods::COIN, {200, 260}, 3}, {Goods::COIN, {280, 360}, 2}, {Goods::YULEI, {2, 2}, 1},
      {Goods::TONGSE, {1, 2}, 1}, {Goods::DIANCI, {1, 2}, 1}, {Goods::DIAMOND, {3, 5}, 2}}},
}};
// clang-format on

}  // namespace

// Takes the level of the boss rush, counted from 1, and returns a reference into a constant table,
// so it stays valid for as long as the program runs and there is no null to test for. BossData has
// a function and a table of the same names, but that one holds the fights themselves and is read
// by position. The BossIndex lists here use the numbers 1 to 14, the same span as the rows of that
// table, so shortening or reordering it has to be checked against these lists.
const EndlessBossLevel& EndlessData::getEndlessBossTable(int level) {
    // The lookup by nearest row lets the rush go on past the 15 rows: level 20 reads row 15 again,
    // with a Time of 60 and a Row of 31. The rates in a row are weights relative to their own sum
    // and not per cents. BossRateTable adds up to 100 and the rewards to 10 in every row, but the
    // BubbleRateTable of level 2 adds up to 99 and that of level 3 to 95, where plain bubbles with
    // 66 make up about 69 per cent. Raising one weight therefore makes all the others in its list
    // a little rarer.
    return nearestRow(EndlessBossTable, level);
}

}  // namespace hexwick
