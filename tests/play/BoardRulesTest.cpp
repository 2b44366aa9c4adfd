// Rules of the boards that show over a turn or more: the order of a lane, the reach of the Magic Bubble, the
// walls of the sliding board, the pause in scrolling while an animal is rescued, a bomb among special
// bubbles, and the colours of the duo wheels.
#include <functional>
#include <map>
#include <set>

#include "app/boardEndless/Generators.h"
#include "app/data/LevelData.h"
#include "app/items/Item.h"
#include "play/Play.h"

namespace hexwick {
namespace {

using testing::ElementsAreArray;

/// Fires the electric bubble, and tells in which order the other bubbles of its row pop, by where they
/// stand in the row: counted in cells from the electric bubble.
std::vector<int> popOrder(Play& play, RowCol electric, const std::function<void()>& fire) {
    const Grid& grid = play.board().getGameBoard();
    std::vector<std::pair<int, Handle<Piece>>> waiting;
    for (const RowCol cell : grid.list({electric.row, electric.row, 1, grid.getMaxCol()}, Cells::Occupied)) {
        if (cell != electric) waiting.emplace_back(cell.col - electric.col, *grid[cell].bubble);
    }
    fire();
    std::vector<int> order;
    EXPECT_TRUE(play.runUntil([&] {
        std::erase_if(waiting, [&](const auto& bubble) {
            if (!bubble.second) order.push_back(bubble.first);
            return !bubble.second;
        });
        return waiting.empty();
    }));
    return order;
}

TEST(Electric, ClearsItsLaneFromTheRightThenOutwardOnTheScreen) {
    const struct {
        const char* layout;
        LevelType type;
        double turn;
        std::vector<int> order;
    } cases[] = {
        {"hijkQhijkhi", LevelType::CleanTop, 0, {1, -1, 2, -2, 3, -3, 4, -4, 5, 6}},
        {"hijkhijkhij;jkhijkhiQk", LevelType::CleanTop, 0, {1, -1, -2, -3, -4, -5, -6, -7, -8}},
        // Upside down, the cell to its right on the screen is the one before it in its row.
        {"hijQkhi;..u", LevelType::Rotating, 180, {-1, 1, -2, 2, -3, 3}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.layout);
        Play play{test.layout, test.type};
        const Grid& grid = play.board().getGameBoard();
        RowCol electric;
        for (const RowCol cell : grid.list(Cells::Occupied)) {
            if (grid[cell].value == Level::BUBBLE_SPE_DIANCI) electric = cell;
        }
        // The lane is walked while the board is held still at its turn, and then pops as usual.
        const auto fire = [&] {
            play.board().unscheduleUpdate();
            play.board().getBatch().setRotation(test.turn);
            play.board().removeBubble(electric, RemoveQueue::Scored);
            play.runFor(0.6);
            play.board().scheduleUpdate();
        };
        EXPECT_THAT(popOrder(play, electric, fire), ElementsAreArray(test.order));
    }
}

TEST(MagicBubble, ReachesOnlyTheTenLowestRows) {
    std::string layout = "jjjjjh";
    for (int row = 2; row <= 12; ++row) layout += ";jjjjjh";
    Play play{layout};
    play.touch(Item::make(ItemType::TONGSE), {12, 6});
    play.settle();
    std::string expected = "jjjjjh;jjjjjh";
    for (int row = 3; row <= 12; ++row) expected += ";jjjjj";
    EXPECT_EQ(play.rows(), expected);
}

// Two margin columns: the board slides 85.5 points right in 2.85 s and back. A margin cell of row 1 starts
// at x 411 and passes the right wall (x 459) after 1.6 s; column 11 of row 2 starts at 389.625 and reaches
// it after 2.3125 s, while column 11 of row 1 stops short at 453.75.
TEST(Sliding, SparesElectricBubblesButTrimsTheLastCellOfAnEvenRow) {
    Play play{"hijhijhij;kkkkkkkkk", LevelType::CleanTopMove};
    play.put('Q', {1, 12});
    const std::pair<double, const char*> seen[] = {
        {2.25, "..hijhijhijQ;..kkkkkkkkk"},
        {2.40, "..hijhijhijQ;..kkkkkkkk"},
        {2.85, "..hijhijhijQ;..kkkkkkkk"},
    };
    double now = 0;
    for (const auto& [time, rows] : seen) {
        play.runFor(time - now);
        now = time;
        EXPECT_EQ(play.rows(), rows) << time;
    }
}

// Two margin columns: a bubble built into the right one beside an electric bubble goes with its lane,
// long before the slide brings it to the wall.
TEST(Sliding, AnElectricLaneReachesIntoTheMargin) {
    Play play{"hijhijhiQ", LevelType::CleanTopMove};
    play.put('k', {1, 12});
    play.runFor(0.6);
    EXPECT_EQ(play.rows(), "");
}

// A scroll that a turn asks for while an animal flies to the goal waits until it has arrived, 2.02 s after
// its rescue.
TEST(Rescue, HoldsTheScrollForTheTwoSecondsOfItsAnimation) {
    Play play{"lllllllllll;j;j;j;j;j;j;j;j;j;j;h;h;h;o", LevelType::SaveAnimal};
    play.put('h', {15, 2});
    ASSERT_TRUE(play.runUntil([&] { return play.target() == 1; }));
    play.runFor(1);
    play.put('k', {12, 1});
    const auto heightOfLowest = [&] { return play.board().getScreenPosition({12, 1}).y; };
    const double before = heightOfLowest();
    play.runFor(0.95);
    EXPECT_EQ(heightOfLowest(), before);
    play.runFor(0.15);
    EXPECT_GT(heightOfLowest(), before);
    play.runFor(0.3);
    EXPECT_NEAR(heightOfLowest(), 385.29, 0.01);
}

TEST(Bomb, FiresAnElectricNeighbourAndSetsOffAPufferfish) {
    const struct {
        const char* layout;
        std::string dropped;
        int combo;
    } cases[] = {
        {"kQkkkkkkkkk", "", 2},  // The electric bubble's lane takes the rest of its row.
        // The pufferfish goes off in its turn: of the bomb's reach, what comes after it is blown off.
        {"kUk;.k", "kk", 1},
    };
    for (const auto& [layout, dropped, combo] : cases) {
        SCOPED_TRACE(layout);
        Play play{layout};
        play.put(Item::make(ItemType::ZHADAN), {2, 1});
        play.settle();
        EXPECT_EQ(play.rows(), "");
        EXPECT_EQ(play.scene.dropped, dropped);
        EXPECT_EQ(play.scene.combo, combo);
    }
}

/// Each cell's kind of bubble, whatever its colour.
std::string shapeOf(const Layout& layout) {
    std::string shape;
    for (const BubbleTypeCode code : layout) {
        const auto kind = Level::getColorKind(code);
        shape += kind ? kind->front() : code;
    }
    return shape;
}

// The first duo level draws one of the file's first twenty wheels, in three colours.
TEST(DuoRush, AWheelDrawnAgainIsColouredAfreshInTheColoursOfItsLevel) {
    TestGame game;
    std::set<std::string> fileShapes;
    for (int wheel = 1; wheel <= 20; ++wheel)
        fileShapes.insert(shapeOf(levelData().getDuoTable(wheel).gameBubbleTable));
    std::map<std::string, std::vector<Layout>> drawn;
    Random random;
    for (int draw = 0; draw < 40; ++draw) {
        const Layout wheel = generateDuoLevel(1, levelData(), random).wheel.gameBubbleTable;
        EXPECT_TRUE(fileShapes.contains(shapeOf(wheel)));
        std::set<BubbleTypeCode> colours;
        for (const BubbleTypeCode code : wheel) {
            if (const auto kind = Level::getColorKind(code)) colours.insert(*Level::valueIn(*kind, code));
        }
        EXPECT_LE(colours.size(), 3);
        drawn[shapeOf(wheel)].push_back(wheel);
    }
    int repeats = 0;
    for (const auto& [shape, wheels] : drawn) {
        for (std::size_t later = 1; later < wheels.size(); ++later, ++repeats) {
            for (std::size_t earlier = 0; earlier < later; ++earlier)
                EXPECT_NE(wheels[earlier], wheels[later]);
        }
    }
    EXPECT_GT(repeats, 10);
}

}  // namespace
}  // namespace hexwick
