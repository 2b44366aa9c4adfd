/*
 * Checks the board's cell arithmetic without a scene: which cells lie one or two steps from a
 * cell, which cell a point hits, and which cells of one value hang together. Rows and columns
 * count from 1. The expected tables fix the order of the cells too, so a change in the order of a
 * search fails here even when the same cells come back.
 */
#include <gmock/gmock.h>

#include "app/play/Footprint.h"
#include "app/play/Grid.h"

namespace hexwick {
namespace {

Grid makeFullGrid() {
    Grid grid(8);
    for (const RowCol cell : grid.list(Cells::Any)) grid[cell].value = 'h';
    return grid;
}

}  // namespace

// In the rows above and below, an odd row's cell touches its own column and the one before, an
// even row's cell its own and the next. So {3, 5} meets columns 4 and 5 of rows 2 and 4.
TEST(Grid, ListsNeighboursInOrderAndNeverLeavesTheBoard) {
    const Grid grid(8);
    EXPECT_EQ(grid.getAroundTableOne({3, 5}, Cells::Any),
              (RowColTable{{2, 4}, {2, 5}, {3, 4}, {3, 6}, {4, 4}, {4, 5}}));
    EXPECT_EQ(grid.getAroundTableOne({2, 10}, Cells::Any),
              (RowColTable{{1, 10}, {1, 11}, {2, 9}, {3, 10}, {3, 11}}));
    EXPECT_EQ(grid.getAroundTableOne({1, 11}, Cells::Any), (RowColTable{{1, 10}, {2, 10}}));
    EXPECT_EQ(grid.getAroundTableTwo({2, 1}, Cells::Any),
              (RowColTable{{1, 3}, {2, 3}, {3, 3}, {4, 1}, {4, 2}}));
    // No grid is passed, so nothing clips the shape: row 10 runs to column 12, though {2, 10}
    // above ends its row.
    EXPECT_EQ(getFootprintCells(Footprint::Triangle, {10, 9}), (RowColTable{{10, 9},
                                                                            {10, 10},
                                                                            {10, 11},
                                                                            {10, 12},
                                                                            {11, 10},
                                                                            {11, 11},
                                                                            {11, 12},
                                                                            {12, 10},
                                                                            {12, 11},
                                                                            {13, 11}}));
}

TEST(Grid, TheHitTestFindsWhatAFullScanWouldFindFirst) {
    Grid grid = makeFullGrid();
    for (const RowCol cell : grid.list(Cells::Any)) {
        // Leaves holes between the bubbles: {1, 1} gives 10 % 5 = 0 and is cleared, {1, 2} gives
        // 13 % 5 = 3 and stays.
        if ((cell.row * 7 + cell.col * 3) % 5 < 3) grid[cell].clear();
    }
    const RowColTable occupied = grid.list(Cells::Occupied);
    for (double x = -270; x < 270; x += 3.7) {
        for (double y = -340; y < 50; y += 3.1) {
            const auto first = std::ranges::find_if(occupied, [&](RowCol cell) {
                return distance(grid.getCenter(cell), {x, y}) < 32;
            });
            ASSERT_EQ(grid.detectOnHit({x, y}),
                      first == occupied.end() ? std::nullopt : std::optional(*first))
                << x << ", " << y;
        }
    }

    Grid lone(4);
    lone[{2, 2}].value = 'h';
    // The reach is strict: a point exactly 32 from the centre misses.
    EXPECT_EQ(lone.detectOnHit(lone.getCenter({2, 2}) + Vec2{32, 0}), std::nullopt);
    EXPECT_EQ(lone.detectOnHit(lone.getCenter({2, 2}) + Vec2{31.99, 0}), (RowCol{2, 2}));
}

TEST(Grid, AGroupIsFoundDepthFirstAndOnlyWhenLargeEnough) {
    Grid grid(4);
    for (const RowCol cell : RowColTable{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {1, 6}}) grid[cell].value = 'h';
    RowColTable group;
    EXPECT_FALSE(grid.checkSameBubbleWithType({2, 2}, 5, group, 'h'));
    EXPECT_FALSE(grid.checkSameBubbleWithType({2, 1}, 3, group, 'h'));
    EXPECT_TRUE(grid.checkSameBubbleWithType({2, 2}, 4, group, 'h'));
    // Breadth first would put {2, 3} before {1, 1}. The table served all three calls, so the
    // failed searches must leave nothing in this result.
    EXPECT_EQ(group, (RowColTable{{2, 2}, {1, 2}, {1, 1}, {2, 3}}));
}

}  // namespace hexwick
