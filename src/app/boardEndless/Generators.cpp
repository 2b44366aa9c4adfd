/*
 * Generates the random content of the endless levels: a boss's lair and field, a duo wheel with
 * its speeds, and the stages of the time rush. Fields and stages grow row by row through
 * `growRows`, where a cell is drawn only if something above or to its left can hold it. Colours
 * are drawn once per boss level and passed down, so lair and field share them. All chance comes
 * from the `Random` passed in, so the order of the draws is part of the result.
 */
#include "app/boardEndless/Generators.h"

#include <algorithm>
#include <map>

#include "app/data/LevelData.h"
#include "app/data/Recolor.h"
#include "app/data/WeightedDraw.h"
#include "app/play/Footprint.h"
#include "app/play/Grid.h"

namespace hexwick {
namespace {

using Colors = std::span<const BubbleTypeCode>;

/// The neighbours that are generated before a cell.
std::array<RowCol, 3> getParents(RowCol cell) {
    using enum Direction;
    return {neighbour(cell, TOPLEFT), neighbour(cell, TOPRIGHT), neighbour(cell, LEFT)};
}

bool checkParant(const Layout& layout, RowCol cell) {
    return std::ranges::any_of(getParents(cell), [&](RowCol parent) {
        return layout.at(parent.row, parent.col) != Level::BUBBLE_NULL;
    });
}

/// Rows in which every bubble hangs from the first: a cell with nothing to hang on is not drawn.
Layout growRows(int rows, auto draw) {
    // Cells have to be visited from top to bottom and left to right, because `checkParant` reads
    // neighbours that must already be decided. An empty draw can leave the cells after it without
    // a hold, so gaps may spread downwards.
    Layout layout;
    for (const RowCol cell : Grid(rows).list(Cells::Any)) {
        if (cell.row == 1 || checkParant(layout, cell)) layout.set(cell.row, cell.col, draw(cell));
    }
    return layout;
}

/// Counts how long a run of like cells each drawn cell continues. Runs that meet are added up without
/// looking for shared cells, so the count is never too low.
class RunCounter {
public:
    int count(RowCol cell, BubbleTypeCode code) const {
        const BubbleTypeCode plain =
            Level::getHardBubbleValue(code).value_or(Level::getYunBubbleValue(code).value_or(code));
        // The cell itself counts as one. If the left neighbour ends a run of 2 and the top left
        // one a run of 3, both of the plain colour being tried, the result is 1 + 2 + 3 = 6, even
        // if those runs share cells.
        int length = 1;
        for (const RowCol parent : getParents(cell)) {
            const auto run = runs.find({parent.row, parent.col});
            if (run != runs.end() && run->second.code == plain) length += run->second.length;
        }
        return length;
    }

    void keep(RowCol cell, BubbleTypeCode code) { runs[{cell.row, cell.col}] = {code, count(cell, code)}; }

private:
    struct Run {
        BubbleTypeCode code;
        int length;
    };
    std::map<std::pair<int, int>, Run> runs;
};

Layout generateField(const EndlessBossLevel& level, Colors colors, Random& random) {
    RunCounter runs;
    // The row count must agree with `fieldRows` in `generateBossLevel`, from which the board takes
    // its size.
    return growRows(level.Row + 1, [&](RowCol cell) {
        BubbleTypeCode code = createRandomBubble(level.BubbleRateTable, colors, random);
        // A run of exactly `MaxSame` is allowed: with 3, a count of 4 is drawn again. Only a
        // fitting draw ends the loop, so the rates and colours must be able to give one.
        while (runs.count(cell, code) > level.MaxSame)
            code = createRandomBubble(level.BubbleRateTable, colors, random);
        // Only the accepted code is kept, so that rejected draws leave no trace in later counts.
        runs.keep(cell, code);
        return code;
    });
}

RowColTable getBossCells(int bossType) {
    constexpr RowCol CENTER = GeneratedBossLevel::BOSS_CENTER;
    return BossData::isHexgonBoss(bossType)
               ? getFootprintCells(Footprint::Hexagon, offsetCell(CENTER, -1, -1))
               : getFootprintCells(Footprint::Triangle, offsetCell(CENTER, -1, -3));
}

// The boss's own cells are marked first, and then the two rings around them are filled with random
// bubbles. No limit on like neighbours applies here, unlike in the field.
Layout generateLair(int bossType, const CellRateTable& rates, Colors colors, Random& random) {
    Layout lair;
    const RowColTable boss = getBossCells(bossType);
    for (const RowCol cell : boss) lair.set(cell.row, cell.col, Level::BUBBLE_SPE_BOSS);
    for (const int size : {1, 2}) {
        for (const RowCol cell : getRingCells(boss, size))
            lair.set(cell.row, cell.col, createRandomBubble(rates, colors, random));
    }
    return lair;
}

}  // namespace

GeneratedBossLevel generateBossLevel(int level, Random& random) {
    const EndlessBossLevel& row = EndlessData::getEndlessBossTable(level);
    return generateBossLevel(level, *BossData::getEndlessBossTable(random.pick(row.BossIndex)), random);
}

GeneratedBossLevel generateBossLevel(int level, const BossDataRow& fight, Random& random) {
    const EndlessBossLevel& row = EndlessData::getEndlessBossTable(level);
    const std::vector<BubbleTypeCode> colors = drawColors(row.BubbleType, random);
    // Only the address of the fight is stored, so the row passed in must outlive the generated
    // level.
    return {.fight = &fight,
            .colors = colors,
            .lair = generateLair(fight.BossTable[0].BossType, row.BossRateTable, colors, random),
            .field = generateField(row, colors, random),
            .fieldRows = row.Row + 1};
}

GeneratedDuoLevel generateDuoLevel(int level, LevelData& wheels, Random& random) {
    const EndlessDuoLevel& row = EndlessData::getEndlessDuoTable(level, random);
    const SpeedPattern& pattern =
        EndlessData::getEndlessDuoSpeedTable(drawFrom(row.SpeedTable, random), random);
    // The wheel is held in a local object, since its bubbles and `uniqueValue` are replaced for
    // this level alone.
    LevelDataTable wheel = wheels.getDuoTable(drawFrom(row.Table, random));
    wheel.gameBubbleTable = newRandomTable(wheel.gameBubbleTable, row.BubbleType, random);
    wheel.uniqueValue = drawFrom(row.Sensitive, random);
    return {wheel, pattern};
}

Layout generateStage(const EndlessTimeStage& stage, Colors colors, Random& random) {
    const auto draw = [&](RowCol /*cell*/) {
        return createRandomBubble(stage.BubbleRateTable, colors, random);
    };
    // The last row is left out here and filled separately below. For a stage of 10 rows, rows 1 to
    // 9 may have gaps and row 10 has none.
    Layout layout = growRows(stage.Row - 1, draw);
    for (const RowCol cell : Grid(stage.Row).list({stage.Row, stage.Row, 1, BUBBLE_MAX_COL}, Cells::Any)) {
        // Empty draws are repeated until a bubble comes. A new stage is put on top of the older
        // rows, and this row is the one that they hang from.
        while (layout.at(cell.row, cell.col) == Level::BUBBLE_NULL)
            layout.set(cell.row, cell.col, draw(cell));
    }
    return layout;
}

}  // namespace hexwick
