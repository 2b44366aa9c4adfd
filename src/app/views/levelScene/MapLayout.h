// Where the levels and the decorations stand on the two chapter maps. The paintings
// (assets/art/bg/big_map_*.svg) run their trails through these points: move both together.
#pragma once

#include <array>

namespace hexwick {

/// The centre of one level's node. How y is measured depends on the chapter's table.
struct LevelPosition {
    int level;
    double x;
    double y;
};

/// Chapter 1 measures y down from this height, as its painting does.
inline constexpr double MAP_ONE_TABLE_TOP = 3620;

// clang-format off
inline constexpr std::array<LevelPosition, 100> MAP_ONE_LEVELPOSITION{{
    // The harbour
    {1, 312, 3374}, {2, 228, 3368}, {3, 147, 3401}, {4, 74, 3368}, {5, 52, 3288},
    {6, 108, 3226}, {7, 184, 3222}, {8, 262, 3206}, {9, 338, 3190}, {10, 408, 3150},
    {11, 412, 3068}, {12, 340, 3030},
    // The wreck beach
    {13, 262, 2962}, {14, 186, 2950}, {15, 110, 2936}, {16, 52, 2880}, {17, 70, 2798},
    {18, 142, 2772}, {19, 206, 2722}, {20, 280, 2700}, {21, 356, 2694}, {22, 426, 2660},
    {23, 430, 2578}, {24, 358, 2552}, {25, 284, 2560}, {26, 210, 2566}, {27, 136, 2570},
    {28, 64, 2540}, {29, 56, 2458},
    // The jungle
    {30, 122, 2404}, {31, 198, 2400}, {32, 274, 2406}, {33, 350, 2392}, {34, 422, 2366},
    {35, 450, 2276}, {36, 384, 2226}, {37, 308, 2232}, {38, 236, 2246}, {39, 140, 2252},
    {40, 70, 2226}, {41, 34, 2158}, {42, 40, 2078}, {43, 84, 2010}, {44, 158, 1992},
    {45, 232, 1978},
    // The storm
    {46, 206, 1898}, {47, 132, 1900}, {48, 58, 1890}, {49, 34, 1812}, {50, 81, 1744},
    {51, 156, 1730}, {52, 232, 1716}, {53, 308, 1700}, {54, 384, 1690}, {55, 440, 1630},
    {56, 404, 1558}, {57, 328, 1546}, {58, 252, 1530}, {59, 196, 1474}, {60, 236, 1404},
    // The snow
    {61, 300, 1346}, {62, 376, 1330}, {63, 436, 1276}, {64, 404, 1202}, {65, 328, 1196},
    {66, 252, 1212}, {67, 176, 1226}, {68, 100, 1216}, {69, 42, 1160}, {70, 62, 1080},
    {71, 136, 1056}, {72, 212, 1062}, {73, 288, 1050}, {74, 364, 1040}, {75, 430, 996},
    {76, 420, 914}, {77, 350, 876}, {78, 276, 856}, {79, 202, 846}, {80, 130, 816},
    // The ice floes
    {81, 96, 730}, {82, 170, 700}, {83, 245, 712}, {84, 320, 700}, {85, 392, 680},
    {86, 442, 610}, {87, 416, 528}, {88, 343, 548}, {89, 272, 556}, {90, 201, 544},
    {91, 130, 552}, {92, 60, 522}, {93, 86, 442}, {94, 160, 434}, {95, 235, 442},
    {96, 310, 422}, {97, 302, 338}, {98, 226, 326}, {99, 150, 334}, {100, 75, 309},
}};

/// Chapter 2 measures y up from the map's bottom edge.
inline constexpr std::array<LevelPosition, 60> MAP_TWO_LEVELPOSITION{{
    // The shore of the volcano island
    {101, 280, 140}, {102, 205, 150}, {103, 130, 165}, {104, 116, 245}, {105, 180, 289},
    {106, 254, 283}, {107, 328, 275}, {108, 404, 295}, {109, 450, 361}, {110, 402, 425},
    {111, 326, 435}, {112, 250, 439}, {113, 174, 431}, {114, 98, 441}, {115, 40, 497},
    {116, 66, 575}, {117, 140, 595}, {118, 216, 599}, {119, 290, 619}, {120, 330, 689},
    {121, 290, 759}, {122, 214, 763}, {123, 138, 755}, {124, 64, 783}, {125, 60, 865},
    {126, 134, 893}, {127, 210, 885}, {128, 286, 897}, {129, 288, 979}, {130, 210, 1025},
    // Beyond the lava bridge
    {131, 210, 1285}, {132, 284, 1309}, {133, 360, 1317}, {134, 428, 1359}, {135, 424, 1441},
    {136, 350, 1467}, {137, 274, 1465}, {138, 200, 1485}, {139, 126, 1505}, {140, 52, 1525},
    {141, 35, 1605}, {142, 100, 1649}, {143, 176, 1639}, {144, 252, 1625}, {145, 328, 1619},
    {146, 404, 1631}, {147, 446, 1697}, {148, 398, 1761}, {149, 322, 1771}, {150, 246, 1773},
    {151, 170, 1779}, {152, 94, 1789}, {153, 48, 1853}, {154, 96, 1917}, {155, 172, 1923},
    {156, 248, 1911}, {157, 324, 1905}, {158, 400, 1919}, {159, 396, 2001}, {160, 320, 2050},
}};
// clang-format on

/// The centre of a decoration, with y up from the map's bottom edge.
struct MapDecoration {
    double x;
    double y;
    double scale = 1;
};

struct MapFire {
    MapDecoration place;
    int firstFrame;  ///< Differs from fire to fire, so that they flicker out of step.
};

inline constexpr MapDecoration MAP_ONE_SHIP{.x = 331, .y = 1760, .scale = 0.625};
inline constexpr MapDecoration MAP_TWO_CRAB{.x = 433, .y = 683};
inline constexpr MapDecoration MAP_TWO_GULL{.x = 40, .y = 240};
inline constexpr std::array<MapFire, 3> MAP_TWO_FIRES{{
    {.place = {.x = 115, .y = 1345}, .firstFrame = 1},
    {.place = {.x = 271, .y = 1135, .scale = 0.25}, .firstFrame = 3},
    {.place = {.x = 123, .y = 1035, .scale = 0.25}, .firstFrame = 5},
}};

}  // namespace hexwick
