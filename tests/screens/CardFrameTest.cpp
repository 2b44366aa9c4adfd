#include "CardFixture.h"
#include "app/views/popUp/LoseHeartPopUp.h"
#include "app/views/popUp/RateMePopUp.h"

namespace hexwick {
namespace {

constexpr int ENTRY_STEPS = 23;
constexpr int LEAVE_STEPS = 20;

TEST(CardFrame, TheBackKeyUnwindsOneCardAtATimeAndThenReachesTheScene) {
    CardGame game;
    game.scene.rateMePopUpStart();
    game.scene.rateMePopUpStart();
    game.scene.addDiamondPopUpStart(2, 1);
    game.settle();
    for (const std::size_t left : {1, 0}) {
        for (int press = 0; press < LEAVE_STEPS; ++press) game.backKey();
        game.settle();
        EXPECT_EQ(findAll<PopUp>(game.scene).size(), left);
        EXPECT_EQ(game.scene.find<RateMePopUp>() != nullptr, left == 1);
    }
    EXPECT_EQ(game.scene.backKeys, 0);
    game.backKey();
    EXPECT_EQ(game.scene.backKeys, 1);
}

TEST(CardFrame, TouchesStayBlockedUntilTheLaterOfTwoEntriesEnds) {
    CardGame game;
    game.scene.rateMePopUpStart();
    game.tap(screenCenter());
    game.runFor(0.2);
    game.scene.addDiamondPopUpStart(2, 1);
    game.runFor(0.3);
    EXPECT_TRUE(game.scene.isTouchBlocked());
    game.runFor(0.2);
    EXPECT_FALSE(game.scene.isTouchBlocked());
    EXPECT_EQ(game.scene.touches, 0);
}

TEST(CardFrame, TheBackKeyDuringAnEntryNeverLeavesTheScreenBlocked) {
    CardGame game;
    for (int delay = 0; delay < ENTRY_STEPS; ++delay) {
        game.scene.rateMePopUpStart();
        game.step(delay);
        game.backKey();
        game.settle();
        ASSERT_FALSE(game.scene.isTouchBlocked()) << delay;
        ASSERT_EQ(game.scene.backKeys, 0) << delay;
        removeIfAny(game.scene.getTopPopUp());
    }
}

TEST(CardFrame, ARestingCardTakesTheCornersOfEveryScreen) {
    for (const double height : {800, 1067, 1152}) {
        CardGame game({.screenHeight = height});
        game.scene.rateMePopUpStart();
        game.settle();
        game.tap({1, 1});
        game.tap({479, height - 1});
        EXPECT_EQ(game.scene.touches, 0) << height;
        game.click(getCloseButton(*game.scene.getTopPopUp()));
        game.tap({1, 1});
        EXPECT_EQ(game.scene.touches, 1) << height;
    }
}

TEST(CardFrame, ACardHasOneOutcomeWhateverFollowsItsButton) {
    CardGame game;
    for (const bool byKey : {true, false}) {
        for (int delay = 0; delay < 2 * LEAVE_STEPS; ++delay) {
            std::string outcome;
            auto& card = *game.scene.open<LoseHeartPopUp>(
                game.scene, false, [&] { outcome += "accepted "; }, [&] { outcome += "left"; });
            card.setCloseFunc([&] { outcome += "closed"; });
            game.settle();
            game.tap(getActionButton(card));
            game.step(delay);
            byKey ? game.backKey() : game.tap(getCloseButton(card));
            game.settle();
            ASSERT_THAT(outcome, testing::AnyOf("accepted left", "closed")) << delay;
            ASSERT_EQ(game.scene.getTopPopUp(), nullptr) << delay;
        }
    }
}

}  // namespace
}  // namespace hexwick
