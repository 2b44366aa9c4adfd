// Play items through the real launcher and shot control: the torpedo from its launch until it has left the
// screen, and the Magic Bubble that meets nothing on its way up.
#include <cmath>

#include "LevelFixture.h"
#include "app/items/ItemYuLei.h"

namespace hexwick {
namespace {

TEST(Torpedo, CountsOneBurstWhenItLeavesTheScreenWhateverItTouched) {
    const struct {
        Vec2 aim;
        std::string row;  ///< What is left of the top row.
    } cases[] = {
        {{20, 400}, "RRRRRRRRRRR"},   // Off the left side, having touched nothing.
        {{240, 600}, "RRRRR.RRRRR"},  // Through the top row and off the top.
    };
    for (const auto& [aim, row] : cases) {
        SCOPED_TRACE(row);
        LevelGame game(makeLevel("RRRRRRRRRRR", 3));
        game.launcher().useItem(ItemType::YULEI);
        ASSERT_TRUE(game.runUntil([&] { return game.launcher().isReady(); }));
        ASSERT_EQ(game.launcher().getShootBubble()->getItemType(), ItemType::YULEI);
        game.shootAt(aim);
        game.runFor(1);
        EXPECT_EQ(game.scene.score->getComboCount(), 1);
        std::string left;
        for (int col = 1; col <= 11; ++col)
            left += game.scene.board->getGameBoard()[{1, col}].bubble ? 'R' : '.';
        EXPECT_EQ(left, row);
    }
}

TEST(Torpedo, PointsItsNoseAlongItsFlight) {
    for (const Vec2 aim : {Vec2{20, 400}, Vec2{460, 400}}) {
        SCOPED_TRACE(aim.x);
        LevelGame game(makeLevel("RRRRRRRRRRR", 3));
        game.launcher().useItem(ItemType::YULEI);
        ASSERT_TRUE(game.runUntil([&] { return game.launcher().isReady(); }));
        game.tap(aim);
        ASSERT_TRUE(
            game.runUntil([&] { return game.scene.controlItem->getShootingBubbles().isShootingBubbles(); }));
        const Piece& torpedo = *game.find<ItemYuLei>();
        const Vec2 flight = torpedo.getSpeed();
        EXPECT_NEAR(torpedo.getRotation(), toDegrees(std::atan(flight.x / flight.y)), 0.01);  // Clockwise.
        EXPECT_EQ(torpedo.getRotation() > 0, aim.x > 240);
    }
}

// It has no colour to take from the top, so it pops there: it lands nowhere and earns nothing.
TEST(MagicBubble, ThatMeetsNothingPopsAtTheTop) {
    LevelGame game(makeLevel("RRRRR.RRRRR", 3));
    game.launcher().useItem(ItemType::TONGSE);
    ASSERT_TRUE(game.runUntil([&] { return game.launcher().isReady(); }));
    game.shootAt({240, 600});
    game.runFor(8);  // Long enough for a shot that went on to fall through the drop field.
    const RowCol gap{1, 6};
    EXPECT_FALSE(game.scene.board->getGameBoard()[gap].bubble);
    EXPECT_EQ(game.scene.score->getTally().currentScore, 0);
}

}  // namespace
}  // namespace hexwick
