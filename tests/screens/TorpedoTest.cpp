// The torpedo through the real launcher and shot control, from its launch until it has left the screen.
#include "LevelFixture.h"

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

}  // namespace
}  // namespace hexwick
