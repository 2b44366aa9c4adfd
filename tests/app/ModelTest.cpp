/*
 * Checks the small building blocks of the game model: the cell and colour lists, the turn a shot
 * gives a board, frame animations and the shake motion. The lists and the rotation are called
 * directly. The animations and the shake need a TestGame, whose runFor moves time on, so each of
 * those checks depends on the sum of the steps before it.
 */
#include <algorithm>

#include "app/model/AnimationFrame.h"
#include "app/model/BubbleTypeTable.h"
#include "app/model/Math.h"
#include "app/model/Motions.h"
#include "app/model/RowColTable.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

using testing::ElementsAre;

// addTable skips cells already held, while addWithoutCheck appends a second (3, 4). minusTable
// then takes out the first (3, 4) and leaves the later one, and the absent (9, 9) is ignored.
TEST(RowColTable, IsASetThatKeepsItsOrder) {
    RowColTable cells{{3, 4}, {1, 1}};
    cells.addTable({{2, 2}, {3, 4}, {2, 2}});
    cells.addWithoutCheck({3, 4});
    cells.minusTable({{3, 4}, {9, 9}});
    EXPECT_THAT(cells, ElementsAre(RowCol{1, 1}, RowCol{2, 2}, RowCol{3, 4}));
}

// With room for three, m is taken, A, N and Q are passed over, the second m is a repeat, h and j
// fill the table and k is refused. After clean there is room for k.
TEST(BubbleTypeTable, TakesPlainColoursOnceWhileThereIsRoom) {
    BubbleTypeTable colors(3);
    for (const char code : std::string("mANQmhjk")) colors.add(code);
    EXPECT_THAT(colors, ElementsAre('m', 'h', 'j'));
    colors.clean();
    colors.add('k');
    EXPECT_THAT(colors, ElementsAre('k'));
}

// The turn is minus the cross product of the lever (shot position less center) and the velocity,
// times the factor. In the first case the lever is (100, -100) and the velocity (0, 500), so 100 *
// 500 * 0.001 gives -50.
TEST(Math, AShotTurnsABoardByItsSpeedAndLever) {
    const struct {
        Math::Flight shot;
        double degrees;
        Vec2 center{0, 100};
    } cases[] = {{{{100, 0}, {0, 500}}, -50},   {{{-100, 0}, {0, 500}}, 50},
                 {{{0, 0}, {0, 500}}, 0},       {{{0, 0}, {300, 400}}, -30},
                 {{{0, 200}, {300, -400}}, 30}, {{{50, 140}, {-500, 0}}, -20},
                 {{{100, 0}, {300, 400}}, -70}, {{{100, 0}, {0, 500}}, 50, {200, 100}}};
    for (const auto& c : cases) EXPECT_NEAR(Math::getBoardRotation(c.shot, c.center, 0.001), c.degrees, 1e-9);
}

TEST(AnimationFrame, ASinglePlayWaitsShowsItsFramesAndGoes) {
    TestGame game;
    bool isComplete = false;
    const Handle<Sprite> sprite =
        AnimationFrame::createSingleAnimation(game.getScene(), {.frameName = "button_add",
                                                                .frameTable = {0, 2, 1},
                                                                .duration = 0.2,
                                                                .onComplete = [&] { isComplete = true; },
                                                                .delay = 1});
    // The sprite shows picture 1 during the delay. Entry 0 of the table takes no time, so pictures
    // 2 and 1 run for 0.2 each from 1.0 to 1.4, and the last check at 1.45 finds the handle empty.
    game.runFor(0.9);
    EXPECT_TRUE(sprite->shows("button_add_1.png"));
    game.runFor(0.2);
    EXPECT_TRUE(sprite->shows("button_add_2.png"));
    game.runFor(0.35);
    EXPECT_TRUE(isComplete && !sprite);
}

// An effect played over a board stays in front of what is added to the board after it.
TEST(AnimationFrame, ALoopNeverEndsAndKeepsItsScaleAndItsPlaceInFront) {
    TestGame game;
    const Handle<Sprite> sprite =
        AnimationFrame::createSingleAnimation(game.getScene(), {.frameName = "button_add",
                                                                .frameTable = AnimationFrame::upTo(2),
                                                                .duration = 0.2,
                                                                .zorder = 2,
                                                                .scale = 0.5,
                                                                .isRepeat = true});
    const Node& laterPiece = game.getScene().add({.z = 1});
    // One round of two frames lasts 0.4. At 4.3 it is 0.3 into a round, on the second frame, and
    // at 4.5 it is 0.1 into the next, on the first.
    game.runFor(4.3);
    EXPECT_TRUE(sprite->shows("button_add_2.png"));
    game.runFor(0.2);
    EXPECT_TRUE(sprite->shows("button_add_1.png"));
    EXPECT_EQ(sprite->getScale().x, 0.5);
    const std::vector<Node*> drawn = findAll<Node>(game.getScene());
    EXPECT_LT(std::ranges::find(drawn, &laterPiece), std::ranges::find(drawn, sprite.get()));
}

TEST(Motions, AShakeEndsWhereItBegan) {
    TestGame game;
    Node& node = game.getScene().add({.at = {240, 400}, .scale = 1.2});
    node.run(shake(1.2));
    game.runFor(0.1);
    EXPECT_NE(node.getPosition().x, 240);
    // The total of 0.52 lies past the end of the motion. The comparisons allow a tiny difference
    // for rounding in the summed offsets.
    game.runFor(0.42);
    EXPECT_NEAR(node.getPosition().x, 240, 1e-6);
    EXPECT_NEAR(node.getRotation(), 0, 1e-6);
    EXPECT_NEAR(node.getScale().x, 1.2, 1e-6);
}

}  // namespace
}  // namespace hexwick
