/*
 * Opens cards over a bare scene and checks the frame they share: how they come in, rest, dim the
 * play, take input and leave. The usual path is to open a card through the scene, let it settle,
 * then tap it or press the back key. What gets past the cards shows in the scene's two counters,
 * so a count of zero means that a card or the touch block took the input. Tests that sweep a delay
 * repeat the same steps with the second input one frame later each time, to hit every moment of a
 * movement.
 */
#include <functional>

#include "CardFixture.h"
#include "app/views/popUp/ChooseLevelPopUp.h"
#include "app/views/popUp/LoseHeartPopUp.h"
#include "app/views/popUp/LosePopUp.h"
#include "app/views/popUp/RateMePopUp.h"
#include "app/views/popUp/SaveMePopUp.h"
#include "app/views/popUp/TargetPopUp.h"
#include "app/views/purchasePopUp/PurchasePopUp.h"

namespace hexwick {
namespace {

// The entry sweep below tries the back key after 0 to 22 frames, so this must not be shorter than
// the entry, or its last frames go untested.
constexpr int ENTRY_STEPS = 23;
// Used both as a number of back key presses for one card and, doubled, as the range of delays
// after a button.
constexpr int LEAVE_STEPS = 20;

// Three calls open only two cards: the second request for the rating card adds none. The gem card
// lies on top and goes first.
TEST(CardFrame, TheBackKeyUnwindsOneCardAtATimeAndThenReachesTheScene) {
    CardGame game;
    game.scene.rateMePopUpStart();
    game.scene.rateMePopUpStart();
    game.scene.addDiamondPopUpStart(2, 1);
    game.settle();
    for (const std::size_t left : {1, 0}) {
        // The surplus presses come while the card is leaving. They must neither close the card
        // below nor reach the scene, which is why backKeys is still 0 after both rounds.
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
    // The first card has now had over 0.5 seconds, the second only 0.3, so the block must outlast
    // the first entry. After 0.2 more the second is done as well.
    game.runFor(0.3);
    EXPECT_TRUE(game.scene.isTouchBlocked());
    game.runFor(0.2);
    EXPECT_FALSE(game.scene.isTouchBlocked());
    EXPECT_EQ(game.scene.touches, 0);
}

TEST(CardFrame, ACardTakesNoTapUntilItHasComeToRest) {
    CardGame game;
    game.scene.rateMePopUpStart();
    // Stops 20 frames in, three short of ENTRY_STEPS, while the card is still moving.
    game.step(ENTRY_STEPS - 3);
    game.tap(getCloseButton(*game.scene.getTopPopUp()));
    game.settle();
    EXPECT_TRUE(game.scene.find<RateMePopUp>());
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
        // The key may have closed the card or come too early to do so; both are accepted. A card
        // that stayed is removed here so that the next delay starts from an empty scene.
        removeIfAny(game.scene.getTopPopUp());
    }
}

// The offer of more bubbles rests lower than the other cards, and takes the whole screen all the same.
TEST(CardFrame, ARestingCardTakesTheCornersOfEveryScreen) {
    const std::function<void(CardScene&)> openers[] = {
        [](CardScene& scene) { scene.rateMePopUpStart(); },
        [](CardScene& scene) { scene.open<SaveMePopUp>(scene, levelData().getLevelTable(14), 0, [] {}); }};
    for (const double height : {800, 1067, 1152}) {
        for (const auto& openCard : openers) {
            CardGame game({.screenHeight = height});
            openCard(game.scene);
            game.settle();
            game.tap({1, 1});
            game.tap({479, height - 1});
            EXPECT_EQ(game.scene.touches, 0) << height;
            game.click(getCloseButton(*game.scene.getTopPopUp()));
            // The same corner now reaches the scene, which shows that the card was what held back
            // the two taps before.
            game.tap({1, 1});
            EXPECT_EQ(game.scene.touches, 1) << height;
        }
    }
}

// Looks through the card's own subtree and compares frames only; visibility is not asked.
long countShown(const Node& card, std::string_view frame) {
    return std::ranges::count_if(findAll<Sprite>(card),
                                 [&](const Sprite* part) { return part->shows(frame); });
}

bool isDimming(const Node& card) {
    return countShown(card, "#bg_black.png") > 0;
}

// The goal and the offer of more bubbles leave the board in plain sight. A dim goes as soon as its card
// begins to leave.
TEST(CardFrame, OnlyTheCardsThatHideThePlayDimIt) {
    CardGame game;
    const LevelDataTable& record = levelData().getLevelTable(14);
    // The initializers run in order, so the rating card is opened last and lies on top, where the
    // tap below can reach it. All three are open at once, yet each is judged by its own parts.
    const std::pair<PopUp*, bool> cards[] = {
        {game.scene.open<TargetPopUp>(game.scene, record), false},
        {game.scene.open<SaveMePopUp>(game.scene, record, 0, [] {}), false},
        {game.scene.open<RateMePopUp>(game.scene), true}};
    game.settle();
    for (const auto& [card, dims] : cards) EXPECT_EQ(isDimming(*card), dims);

    const Handle<PopUp> rating = cards[2].first;
    game.tap(getCloseButton(*rating));
    game.require([&] { return !rating->isResting(); });
    EXPECT_FALSE(isDimming(*rating));
}

// A card slides in from the left past its place and back, or drops in from above and dips below its
// place, with a sound; it leaves the way it came.
TEST(CardFrame, ACardComesInAndLeavesOnItsOwnSide) {
    struct Case {
        Vec2 heading;  ///< The way it comes in.
        double distance;
        bool isRating;
    };
    for (const Case& c : {Case{{1, 0}, 480, true}, Case{{0, -1}, 800, false}}) {
        CardGame game;
        c.isRating ? game.scene.rateMePopUpStart() : game.scene.fillHeartPopUpStart();
        const Handle<PopUp> card = game.scene.getTopPopUp();
        // Negative values lie on the side the card comes from, positive ones beyond its place. A
        // dropping card that is 800 too high has offset (0, 800), which along (0, -1) gives -800;
        // 30 too low gives 30.
        std::vector<double> way;  // Along the heading, from the card's place of rest.
        const auto follow = [&](const std::function<bool()>& isOver) {
            way.clear();
            // The handle turns empty once the card has been removed, so it is tested before
            // anything reads the card.
            for (; card && !isOver(); game.step()) {
                const Vec2 offset = card->getPosition() - screenCenter();
                way.push_back(offset.x * c.heading.x + offset.y * c.heading.y);
            }
        };
        // At least two points are recorded before a resting card may end the loop.
        follow([&] { return way.size() > 1 && card->isResting(); });
        EXPECT_EQ(game.countPlayed(AudioSoundName::popUpStart), 1);
        EXPECT_NEAR(way.front(), -c.distance, 1e-6);
        EXPECT_NEAR(std::ranges::max(way), 30, 1);
        game.tap(getCloseButton(*card));
        game.require([&] { return !card->isResting(); });
        // Never over by itself, so this records until the card is gone.
        follow([] { return false; });
        EXPECT_NEAR(std::ranges::max(way), 30, 1);
        // The last point seen must be more than half the way out on the side of entry: below -240
        // for the sliding card, below -400 for the dropping one.
        EXPECT_LT(way.back(), -c.distance / 2);
    }
}

// The start card shows the stars of the level's best win; the lose card has a plate of its own; the shop's
// panel stands higher, and its close button with it.
TEST(CardFrame, APanelShowsItsPlateItsStarsAndItsCloseButton) {
    for (const int stars : {0, 1, 2, 3}) {
        CardGame game;
        // The win is stored before the card is opened, so that the card finds it.
        playerData().setLevelData({.level = 1, .star = stars});
        const Node& card = *game.scene.open<ChooseLevelPopUp>(game.scene, 1, nullptr);
        EXPECT_EQ(countShown(card, "#popup_star_big.png"), stars);
        EXPECT_EQ(countShown(card, "#popup_bg_title.png"), 1);
        EXPECT_EQ(countShown(card, "#popup_bg_title_lose.png"), 0);
    }
    CardGame game;
    const Node& lose = *game.scene.open<LosePopUp>(game.scene, levelData().getLevelTable(14), 0, [] {});
    EXPECT_EQ(countShown(lose, "#popup_bg_title_lose.png"), 1);
    EXPECT_EQ(countShown(lose, "#popup_bg_title.png"), 0);
    game.scene.purchaseCoinPopUpStart();
    // The expected height comes to 275.
    EXPECT_EQ(getCloseButton(*game.scene.find<PurchasePopUp>()).getPosition(),
              (Vec2{195, 500 / 2 - 15 + 40}));
}

TEST(CardFrame, ACardHasOneOutcomeWhateverFollowsItsButton) {
    CardGame game;
    for (const bool byKey : {true, false}) {
        // Presses the action button and then tries to leave after 0 to 39 frames, by key and by
        // close button.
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
            // A mixture such as "accepted closed" fails, and so does an empty outcome. The
            // callbacks hold a reference to this round's string, so the card must be gone before
            // the round ends, as the next check makes sure.
            ASSERT_THAT(outcome, testing::AnyOf("accepted left", "closed")) << delay;
            ASSERT_EQ(game.scene.getTopPopUp(), nullptr) << delay;
        }
    }
}

}  // namespace
}  // namespace hexwick
