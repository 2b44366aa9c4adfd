/*
 * Plays the map screen as a player would, with touches, wheel turns, back keys and simulated time,
 * and checks what the scene then shows. The tests build a RoadGame first, put progress into the
 * shared playerData(), and only then show a LevelScene, by hand or through visitMap, because what
 * the map opens on follows from that data. The helpers at the top look nodes up afresh in the
 * scene on show, so they need a map to be open. Probability tests count outcomes over many visits
 * and accept a band around the expected number.
 */
#include "RoadFixture.h"
#include "app/string/CustomLabel.h"
#include "app/views/button/ButtonAdd.h"
#include "app/views/button/ButtonBoard.h"
#include "app/views/levelScene/LevelTopBar.h"
#include "app/views/popUp/ChooseLevelPopUp.h"
#include "app/views/popUp/FillHeartPopUp.h"
#include "app/views/popUp/HelpNoobPopUp.h"
#include "app/views/purchasePopUp/PurchasePopUp.h"

namespace hexwick {
namespace {

using testing::ElementsAre;

// Its place while the banner is on; without ads the button stands at y 50, as
// ItsButtonsStandClearOfTheBanner checks.
constexpr Vec2 CHAPTER_BUTTON{430, 125};

double getOffset(RoadGame& game) {
    return game.find<ScrollNode>()->getOffset();
}

// Null is a proper answer here: the chapter on show has no marker when the player's current level
// lies on the other one.
const Node* getMarker(RoadGame& game) {
    return game.find<ScrollNode>()->getMap().getSkarrow();
}

// Hidden labels are left out, so the list changes length with the state: three texts while the
// hearts are full, four once the countdown appears in front.
std::vector<std::string> readTopBar(RoadGame& game) {
    std::vector<std::string> texts;
    for (const CustomLabel* label : findAll<CustomLabel>(*game.find<LevelTopBar>())) {
        if (label->isVisible()) texts.push_back(label->getText());
    }
    return texts;
}

/// How many of the pictures under `root` that show `frame` can be seen.
long countShown(const Node& root, std::string_view frame) {
    return std::ranges::count_if(findAll<Sprite>(root), [&](const Sprite* sprite) {
        return sprite->isVisible() && sprite->shows(frame);
    });
}

bool showsOnTopBar(RoadGame& game, std::string_view frame) {
    return countShown(*game.find<LevelTopBar>(), frame) > 0;
}

// The road is split into chapters starting at levels 1 and 101. A current level of 161 still
// leaves the marker on 160, with or without moveFlag. Coming from 100 to 101 crosses chapters, so
// the marker stands on 101 at once instead of starting from the old level. With current 120 and
// preLevel 50 the first chapter opens around 50, and no marker is there.
TEST(Map, OpensOnTheLevelThatMatters) {
    struct Case {
        int current;
        LevelSceneParams params;
        int firstLevel;
        double offset;
        // The level whose button the marker must stand on; empty when this chapter must show no
        // marker.
        std::optional<int> marker;
    };
    for (const Case& c :
         {Case{2, {}, 1, 0, 2}, Case{100, {}, 1, 2717, 100}, Case{120, {.preLevel = 50}, 1, 1476, {}},
          Case{5, {.mapIndex = 2}, 101, 0, {}}, Case{101, {.moveFlag = true, .preLevel = 100}, 101, 0, 101},
          Case{161, {.moveFlag = true, .preLevel = 160}, 101, 1650, 160}, Case{161, {}, 101, 1650, 160}}) {
        SCOPED_TRACE(c.current);
        RoadGame game;
        playerData().setCurrentLevel(c.current);
        game.show(std::make_unique<LevelScene>(c.params));
        // The first LevelButton found is the lowest level of the chapter on show, so it tells
        // which map was opened.
        EXPECT_EQ(game.find<LevelButton>()->getLevel(), c.firstLevel);
        EXPECT_EQ(getOffset(game), c.offset);
        // An ASSERT, because the next check dereferences the marker and would crash on a null one.
        ASSERT_EQ(getMarker(game) != nullptr, c.marker.has_value());
        if (c.marker) {
            EXPECT_EQ(getMarker(game)->getPosition(), game.getLevelButton(*c.marker).getPosition());
        }
        // Cases with moveFlag must also have given touch back by now, even where there was no walk
        // to wait for.
        game.runFor(3.1);
        EXPECT_FALSE(game.scene().isTouchBlocked());
    }
}

// Green is the level to play next, yellow one played before, grey one still locked. The levels of the
// harbour are: 4 and 5 a ship's wheel, 6 and 7 the top row to clear, 8 and 9 animals to rescue.
TEST(Map, EachLevelShowsItsGoalItsLockAndItsStars) {
    struct Case {
        int level;
        std::string_view frame;
        long stars;
        bool starPlate;
    };
    RoadGame game;
    // Level 6 gets no record on purpose: it lies before the current level 8, so it must still be
    // yellow, with a star plate but no stars.
    for (const auto& [level, stars] : {std::pair{4, 3}, {5, 1}, {7, 2}})
        playerData().setLevelData({.level = level, .star = stars});
    game.visitMap(8);
    for (const Case& c :
         {Case{4, "yellow_3", 3, true}, Case{5, "yellow_3", 1, true}, Case{6, "yellow_1", 0, true},
          Case{7, "yellow_1", 2, true}, Case{8, "green_2", 0, false}, Case{9, "gray", 0, false}}) {
        SCOPED_TRACE(c.level);
        const LevelButton& button = game.getLevelButton(c.level);
        // Exactly one, so a button that shows two states on top of each other fails as well.
        EXPECT_EQ(countShown(button, "#level_button_" + std::string(c.frame) + ".png"), 1);
        EXPECT_EQ(countShown(button, "#level_button_star.png"), c.stars);
        EXPECT_EQ(countShown(button, "#level_button_star_bg.png"), c.starPlate ? 1 : 0);
    }
}

TEST(Map, GlidesOnAndStopsHardAtItsEnds) {
    RoadGame game;
    game.visitMap(2);
    game.drag({5, 600}, {5, 550}, 1);
    game.runFor(1);
    // Level 2 opens at offset 0. The finger moves down 50 and takes the road along by 50, then the
    // glide after release adds 400. The tolerance allows for rounding in a glide summed over many
    // frames.
    EXPECT_NEAR(getOffset(game), 50 + 400, 1e-6);
    game.drag({5, 600}, {5, 550}, 1);
    game.step(3);
    // Three frames into the glide a mere tap has to stop it; the offset must then stay the same
    // for a whole second.
    game.tap({5, 300});
    const double stopped = getOffset(game);
    game.runFor(1);
    EXPECT_EQ(getOffset(game), stopped);

    // Eight drags of 400 make 3200 even without any glide, more than the 2717 between the ends, so
    // each direction must run into its limit and stay exactly on it.
    for (const auto& [from, to, end] : {std::tuple{700, 300, 2717}, {300, 700, 0}}) {
        for (int fling = 0; fling < 8; ++fling) game.drag({5, from}, {5, to}, 2);
        game.runFor(1);
        EXPECT_EQ(getOffset(game), end);
    }

    // Held there, the second chapter's top shows the whole of its clouds.
    game.visitMap(101);
    // Three drags of 780 pass the end of this chapter. The last press is not released, because a
    // free road springs back out of the clouds; 2635 less the screen height of 800 gives the
    // furthest offset, 1835.
    for (int fling = 0; fling < 3; ++fling) game.drag({5, 790}, {5, 10}, 1);
    game.press({5, 790});
    game.moveFinger({5, 10});
    EXPECT_EQ(getOffset(game), 2635 - 800);
}

TEST(Map, AWheelNotchMovesItAsASlowDragOfItsLength) {
    // One notch is worth 60 units, and its sign is turned round: a turn of -1 acts like a finger
    // moving up 60 and lowers the offset by 60, while 2 raises it by 120.
    for (const auto& [turn, rise] : {std::pair{-1.0, 60.0}, {2, -120}, {-0.5, 30}}) {
        SCOPED_TRACE(turn);
        RoadGame game;
        // Level 50 lies in the middle of the road, so the largest total move, 240, stays clear of
        // both ends.
        game.visitMap(50);
        const double start = getOffset(game);
        game.turnWheel({240, 500}, {0, turn});
        game.runFor(1);
        // Exact even after a second, so the wheel must leave no glide behind.
        EXPECT_EQ(getOffset(game), start - rise);

        // A real finger moving by the same length must add the same change again, hence twice the
        // rise in total.
        game.press({240, 500});
        game.moveFinger({240, 500 + rise});
        EXPECT_EQ(getOffset(game), start - 2 * rise);
    }
}

TEST(Map, SpringsBackOutOfTheClouds) {
    RoadGame game;
    game.visitMap(160);
    // No finger touches the map: the end of the road opens at about 1650, already among the
    // clouds, and must come down by itself.
    game.runFor(2);
    EXPECT_THAT(getOffset(game), testing::AllOf(testing::Lt(1500), testing::Gt(1350)));
}

TEST(Map, OnlyAReleaseOnAnOpenLevelEntersIt) {
    RoadGame game;
    game.visitMap(3);
    const Vec2 open = game.getLevelButton(3).getWorldPosition();
    game.click(game.getLevelButton(5));
    // A release 26 units from the button's centre no longer counts and one 24 away does, so the
    // reach ends between them. The check below covers both the locked level 5 and this miss.
    game.drag(open, open + Vec2{26, 0});
    EXPECT_FALSE(game.scene().getTopPopUp());
    game.drag(open, open + Vec2{24, 0});
    EXPECT_EQ(game.waitFor<ChooseLevelPopUp>().getLevel(), 3);
}

TEST(Map, TheChapterButtonTurnsToTheOtherMap) {
    RoadGame game;
    game.visitMap(5);
    // The first tap leads from chapter one to two and the second back again, so the same button
    // must work on both maps.
    for (const int firstLevel : {101, 1}) {
        game.tap(CHAPTER_BUTTON);
        game.runFor(1.5);
        EXPECT_EQ(game.find<LevelButton>()->getLevel(), firstLevel);
    }
}

// The banner takes the bottom edge, so with ads on the settings fan and the chapter button stand higher.
TEST(Map, ItsButtonsStandClearOfTheBanner) {
    for (const auto& [noAds, fan, chapter] :
         {std::tuple{false, Vec2{40, 120}, CHAPTER_BUTTON}, {true, Vec2{40, 40}, Vec2{430, 50}}}) {
        SCOPED_TRACE(noAds);
        // The record has to be in the storage before the game is built on it, since noAds decides
        // where the buttons are laid out.
        MemoryStorage storage;
        GameData record(Platform::Generic);
        record.NoAds = noAds;
        ASSERT_TRUE(SaveFile(storage).save(record));
        RoadGame game({.storage = storage});
        game.visitMap(5);
        game.tap(fan);
        game.runFor(1.5);
        for (const Node* leaf : findAll<ButtonBaseGuoDong>(*game.find<ButtonBoard>()))
            EXPECT_TRUE(leaf->isVisible());
        // Tapped while the fan is still open, so the open fan must not cover the chapter button or
        // swallow the touch.
        game.tap(chapter);
        game.runFor(1.5);
        EXPECT_EQ(game.find<LevelButton>()->getLevel(), 101);
    }
}

// Time runs on through the checks: at 2.5 s the marker has arrived, at 3.6 s the level is still
// locked, at 3.9 s it is open. The card comes after that, by itself with isAutoOpen or else by a
// tap.
TEST(Map, TheMarkerWalksToANewLevelAndUnlocksIt) {
    for (const bool isAutoOpen : {false, true}) {
        RoadGame game;
        game.visitMap(8, {.moveFlag = true, .preLevel = 7, .isAutoOpen = isAutoOpen});
        const LevelButton& next = game.getLevelButton(8);
        EXPECT_EQ(getMarker(game)->getPosition(), game.getLevelButton(7).getPosition());
        // A tap on an open level during the walk must be lost; otherwise its card would be on show
        // at the check for no pop-up.
        game.tap(game.getLevelButton(7));
        game.runFor(2.5);
        EXPECT_LT(distance(getMarker(game)->getPosition(), next.getPosition()), 1e-6);
        // With isAutoOpen touch stays blocked past the arrival until the card is there; without it
        // the player may act at once.
        EXPECT_EQ(game.scene().isTouchBlocked(), isAutoOpen);

        game.runFor(1.1);
        EXPECT_FALSE(next.isEnabled());
        game.runFor(0.3);
        EXPECT_TRUE(next.isEnabled());
        EXPECT_FALSE(game.scene().getTopPopUp());
        if (!isAutoOpen) game.tap(next);
        EXPECT_EQ(game.waitFor<ChooseLevelPopUp>().getLevel(), 8);
        EXPECT_FALSE(game.scene().isTouchBlocked());
    }
}

TEST(Map, TheTopBarFollowsTheSavedGameAndLeadsToTheShops) {
    RoadGame game;
    game.visitMap(3);
    // The order found is hearts, coins, gems: front() opens the heart refill, at(1) the coin tab
    // and back() the gem tab. The pointers are kept, so the same scene must stay on show.
    const auto plusButtons = findAll<ButtonAdd>(game.getScene());
    EXPECT_THAT(readTopBar(game), ElementsAre("1000", "0", "5"));
    EXPECT_TRUE(showsOnTopBar(game, "#bar_icon_full.png"));
    EXPECT_TRUE(showsOnTopBar(game, "#button_add_2.png"));
    // With all five hearts there is nothing to refill, so the press must open no card.
    game.click(*plusButtons.front());
    EXPECT_FALSE(game.scene().getTopPopUp());

    playerData().addHeart(-1);
    // This counts time already waited, not time left: the bar's 01:05 fits 64.5 seconds remaining
    // of half an hour, rounded up.
    playerData().setHeartCountTime(1735.5);
    playerData().addDiamond(7);
    // The bar picks up changed data on a frame, so without this step it would still show the old
    // numbers.
    game.step();
    EXPECT_THAT(readTopBar(game), ElementsAre("01:05", "1000", "7", "4"));
    EXPECT_FALSE(showsOnTopBar(game, "#bar_icon_full.png"));
    EXPECT_FALSE(showsOnTopBar(game, "#button_add_2.png"));
    game.click(*plusButtons.front());
    EXPECT_TRUE(game.find<FillHeartPopUp>());
    for (const auto& [plus, tab] :
         {std::pair{plusButtons.back(), Goods::DIAMOND}, {plusButtons.at(1), Goods::COIN}}) {
        // Closes the card left by the press before, first the heart refill and then the shop, and
        // waits until it is gone before pressing the next plus.
        game.backKey();
        game.runFor(1);
        game.click(*plus);
        EXPECT_EQ(game.find<PurchasePopUp>()->getItemType(), tab);
    }
}

TEST(Map, ARetryReopensTheCardUnlessAStuckPlayerIsOfferedHelp) {
    const auto countOffers = [](int level, int abandonTimes) {
        RoadGame game;
        playerData().setLevelData({.level = level, .loseTimes = 2, .abandonTimes = abandonTimes});
        int offers = 0;
        for (int visit = 0; visit < 24; ++visit) {
            game.visitMap(8, {.preLevel = level, .isRetry = true, .isLose = true});
            game.runFor(0.5);
            // Compares two flags, so exactly one of the two cards must be open: neither and both
            // fail alike.
            EXPECT_NE(!game.find<HelpNoobPopUp>(), !game.find<ChooseLevelPopUp>());
            offers += game.find<HelpNoobPopUp>() != nullptr;
        }
        return offers;
    };
    // The offer needs two abandoned tries and the level now to be played: one abandon, or the
    // already passed level 7, never brings it. At one in four, 24 visits give about 6.
    EXPECT_THAT(countOffers(8, 2), testing::AllOf(testing::Gt(0), testing::Lt(12)));
    EXPECT_EQ(countOffers(8, 1), 0);
    EXPECT_EQ(countOffers(7, 2), 0);
    {
        // Returns a second apart, each drawing afresh: one in four, far from one in three and one in five.
        RoadGame game;
        playerData().setLevelData({.level = 8, .loseTimes = 2, .abandonTimes = 2});
        playerData().setCurrentLevel(8);
        int offers = 0;
        for (int visit = 0; visit < 600; ++visit) {
            game.getClock().advance(1);
            game.show(std::make_unique<LevelScene>(LevelSceneParams{.preLevel = 8, .isLose = true}));
            offers += game.find<HelpNoobPopUp>() != nullptr;
        }
        // One in four of 600 is 150; one in three would give 200 and one in five 120, both outside
        // the band.
        EXPECT_THAT(offers, testing::AllOf(testing::Ge(130), testing::Le(170)));
    }

    RoadGame game;
    // A loss on an older level without isRetry must bring up neither card.
    game.visitMap(8, {.preLevel = 7, .isLose = true});
    game.runFor(1);
    EXPECT_FALSE(game.scene().getTopPopUp());
}

// Two returns in ten, from level ten on.
TEST(Map, FullScreenAdsComeOnlyAfterPlayOnAndroidFromLevelTen) {
    const auto countAds = [](Platform platform, int level, bool needAd) {
        RoadGame game({.platform = platform});
        for (int visit = 0; visit < 30; ++visit) game.visitMap(level, {.needAd = needAd});
        return std::ranges::count(game.getHostCalls(), "showFullScreenAd");
    };
    // Two in ten of 30 visits is 6, so 3 to 9 pass; the three counts below each change one
    // condition and must give none at all.
    EXPECT_THAT(countAds(Platform::Android, 10, true), testing::AllOf(testing::Gt(2), testing::Lt(10)));
    EXPECT_EQ(countAds(Platform::Android, 9, true), 0);
    EXPECT_EQ(countAds(Platform::Android, 10, false), 0);
    EXPECT_EQ(countAds(Platform::WP8, 10, true), 0);

    {
        // Returns a second apart, each drawing afresh: far from one in ten, and from three.
        RoadGame game({.platform = Platform::Android});
        playerData().setCurrentLevel(10);
        for (int visit = 0; visit < 300; ++visit) {
            game.getClock().advance(1);
            game.show(std::make_unique<LevelScene>(LevelSceneParams{.needAd = true}));
        }
        // The expected number is 60 of 300; one in ten would give 30 and three in ten 90.
        EXPECT_THAT(std::ranges::count(game.getHostCalls(), "showFullScreenAd"),
                    testing::AllOf(testing::Ge(45), testing::Le(75)));
    }

    MemoryStorage paidForNoAds;
    GameData record(Platform::Android);
    record.NoAds = true;
    ASSERT_TRUE(SaveFile(paidForNoAds).save(record));
    RoadGame game({.platform = Platform::Android, .storage = paidForNoAds});
    for (int visit = 0; visit < 30; ++visit) game.visitMap(10, {.needAd = true});
    // Matches any host call with "show" in its name, so a player who paid must not get other kinds
    // of ads shown either.
    EXPECT_THAT(game.getHostCalls(), testing::Each(testing::Not(testing::HasSubstr("show"))));
}

// A story, a booster's card with its tutorial, and a plain level, each met by a player who hammers the
// screen.
TEST(Map, NoTapsOrBackKeysStrandALock) {
    for (std::uint64_t seed = 0; seed < 18; ++seed) {
        SCOPED_TRACE(seed);
        RoadGame game;
        Random random(seed);
        // The remainder picks the level, so 18 seeds give each of the three kinds six different
        // runs.
        const int level = std::array{13, 15, 8}[seed % 3];
        game.visitMap(level, {.moveFlag = true, .preLevel = level - 1, .isAutoOpen = true});
        // In the walk test the level is still locked at 3.6 s, so the hammering starts before the
        // unlock and the card, when a lock is most easily stranded.
        game.runFor(3.5);
        for (int move = 0; move < 60 && game.isIn<LevelScene>(); ++move) {
            if (game.scene().getTopPopUp() && random.between(1, 4) == 1) game.backKey();
            // Half the taps aim at some button, whatever its state, and half fall anywhere on the
            // 480 by 800 screen.
            game.tap(random.between(1, 2) == 1
                         ? random.pick(findAll<ButtonBase>(game.getScene()))->getWorldPosition()
                         : Vec2{random.real(0, 480), random.real(0, 800)});
            game.step(random.between(0, 30));
        }
        // Now a patient player takes over: reads a story, taps where the tutorial's finger points,
        // or else presses back. Each round must leave touch free, and within 20 rounds the map
        // must have been left; a stranded lock would hold the player there.
        for (int move = 0; move < 20 && game.isIn<LevelScene>(); ++move) {
            game.runFor(1.5);
            if (game.find<BaseStoryNode>()) game.readStory();
            game.find<BaseTeachNode>() ? game.tap(game.waitForFinger()) : game.backKey();
            game.runFor(1.5);
            EXPECT_FALSE(game.isIn<LevelScene>() && game.scene().isTouchBlocked());
        }
        EXPECT_FALSE(game.isIn<LevelScene>());
    }
}

}  // namespace
}  // namespace hexwick
