// The tables of the endless rushes: ranks, the levels of each rush, wheel patterns and reward tiers.
// Levels, ranks and patterns count from 1, and a table's last row serves for all that come after it.
#pragma once

#include <span>

#include "app/data/EndlessMode.h"
#include "app/data/Level.h"
#include "app/data/Reward.h"

namespace hexwick {

struct EndlessRank {
    int Level;  ///< The highest level that earns no more than this rank.
    Phrase Name;
};

/// What a generated cell may hold.
enum class CellKind {
    EMPTY,
    NORMAL,
    YUN,
    HARD,
    ICE,
    MUBAN,
    DIANCI,
    XUANWO,
    DU,
    CAISE,
    HETUN,
    HAIXING,
    WUZEI,
    ADDTIME
};

struct CellRate {
    CellKind kind;
    int Rate;
};

using CellRateTable = ShortList<CellRate, 14>;

/// Draws a kind by its weight and, if the kind has a colour, one of the board's plain `colors` for it.
BubbleTypeCode createRandomBubble(const CellRateTable& rates, std::span<const BubbleTypeCode> colors,
                                  Random& random);

struct EndlessBossLevel {
    int Time;        ///< Seconds added to the clock.
    int Row;         ///< Generated rows under the root row.
    int BubbleType;  ///< How many colours.
    int MaxSame;     ///< The longest run of like cells.
    CellRateTable BubbleRateTable;
    ShortList<int, 4> BossIndex;  ///< The rows of BossData's endless table that may be fielded.
    CellRateTable BossRateTable;  ///< For the two rings around the boss.
    ShortList<RewardRow, 6> RewardTable;
};

struct EndlessTimeStage {
    int Row;
    int BubbleType;
    CellRateTable BubbleRateTable;
};

struct EndlessDuoLevel {
    int Time;
    int BubbleType;
    Span Sensitive;   ///< How readily a shot turns the wheel.
    Span SpeedTable;  ///< The patterns that it may turn by.
    Span Table;       ///< The layouts that it may have.
};

/// One stretch of a wheel's turning, in degrees and seconds.
struct SpeedSegment {
    static constexpr double FOREVER = -1;

    double Speed;
    double Accelerate;
    double Time;
};

using SpeedPattern = ShortList<SpeedSegment, 7>;

namespace EndlessData {

const std::array<EndlessRank, ENDLESS_RANKS>& getEndlessRankTable(EndlessMode mode);

/// The rank that reaching `level` earns.
int getEndlessRank(EndlessMode mode, int level);

const EndlessBossLevel& getEndlessBossTable(int level);
const EndlessTimeStage& getEndlessTimeTable(int level);

/// Past the end, one of the last three rows.
const EndlessDuoLevel& getEndlessDuoTable(int level, Random& random);

/// Pattern `index` or, half of the time, one that stands still.
const SpeedPattern& getEndlessDuoSpeedTable(int index, Random& random);

std::span<const RewardRow> getEndlessNormalRewardTable(int level);

}  // namespace EndlessData
}  // namespace hexwick
