#include "RoadFixture.h"
#include "app/string/CustomLabel.h"
#include "app/views/button/ButtonAdd.h"
#include "app/views/levelScene/LevelTopBar.h"
#include "app/views/popUp/ChooseLevelPopUp.h"
#include "app/views/popUp/FillHeartPopUp.h"
#include "app/views/popUp/HelpNoobPopUp.h"
#include "app/views/purchasePopUp/PurchasePopUp.h"

namespace hexwick {
namespace {

using testing::ElementsAre;

constexpr Vec2 CHAPTER_BUTTON{430, 125};

double getOffset(RoadGame& game) {
    return game.find<ScrollNode>()->getOffset();
}

const Node* getMarker(RoadGame& game) {
    return game.find<ScrollNode>()->getMap().getSkarrow();
}

std::vector<std::string> readTopBar(RoadGame& game) {
    std::vector<std::string> texts;
    for (const CustomLabel* label : findAll<CustomLabel>(*game.find<LevelTopBar>())) {
        if (label->isVisible()) texts.push_back(label->getText());
    }
    return texts;
}

TEST(Map, OpensOnTheLevelThatMatters) {
    struct Case {
        int current;
        LevelSceneParams params;
        int firstLevel;
        double offset;
        std::optional<int> marker;
    };
    for (const Case& c :
         {Case{2, {}, 1, 0, 2}, Case{100, {}, 1, 2717, 100}, Case{120, {.preLevel = 50}, 1, 1476, {}},
          Case{5, {.mapIndex = 2}, 101, 0, {}}, Case{101, {.moveFlag = true, .preLevel = 100}, 101, 0, 101},
          Case{161, {.moveFlag = true, .preLevel = 160}, 101, 1650, 160}}) {
        SCOPED_TRACE(c.current);
        RoadGame game;
        playerData().setCurrentLevel(c.current);
        game.show(std::make_unique<LevelScene>(c.params));
        EXPECT_EQ(game.find<LevelButton>()->getLevel(), c.firstLevel);
        EXPECT_EQ(getOffset(game), c.offset);
        ASSERT_EQ(getMarker(game) != nullptr, c.marker.has_value());
        if (c.marker) {
            EXPECT_EQ(getMarker(game)->getPosition(), game.getLevelButton(*c.marker).getPosition());
        }
        game.runFor(3.1);
        EXPECT_FALSE(game.scene().isTouchBlocked());
    }
}

TEST(Map, GlidesOnAndStopsHardAtItsEnds) {
    RoadGame game;
    game.visitMap(2);
    game.drag({5, 600}, {5, 550}, 1);
    game.runFor(1);
    EXPECT_NEAR(getOffset(game), 50 + 400, 1e-6);

    for (const auto& [from, to, end] : {std::tuple{700, 300, 2717}, {300, 700, 0}}) {
        for (int fling = 0; fling < 8; ++fling) game.drag({5, from}, {5, to}, 2);
        game.runFor(1);
        EXPECT_EQ(getOffset(game), end);
    }
}

TEST(Map, AWheelNotchMovesItAsASlowDragOfItsLength) {
    for (const auto& [turn, rise] : {std::pair{-1.0, 60.0}, {2, -120}, {-0.5, 30}}) {
        SCOPED_TRACE(turn);
        RoadGame game;
        game.visitMap(50);
        const double start = getOffset(game);
        game.turnWheel({240, 500}, {0, turn});
        game.runFor(1);
        EXPECT_EQ(getOffset(game), start - rise);

        game.press({240, 500});
        game.moveFinger({240, 500 + rise});
        EXPECT_EQ(getOffset(game), start - 2 * rise);
    }
}

TEST(Map, SpringsBackOutOfTheClouds) {
    RoadGame game;
    game.visitMap(160);
    game.runFor(2);
    EXPECT_THAT(getOffset(game), testing::AllOf(testing::Lt(1500), testing::Gt(1350)));
}

TEST(Map, OnlyAReleaseOnAnOpenLevelEntersIt) {
    RoadGame game;
    game.visitMap(3);
    const Vec2 open = game.getLevelButton(3).getWorldPosition();
    game.click(game.getLevelButton(5));
    game.drag(open, open + Vec2{26, 0});
    EXPECT_FALSE(game.scene().getTopPopUp());
    game.drag(open, open + Vec2{24, 0});
    EXPECT_EQ(game.waitFor<ChooseLevelPopUp>().getLevel(), 3);
}

TEST(Map, TheChapterButtonTurnsToTheOtherMap) {
    RoadGame game;
    game.visitMap(5);
    for (const int firstLevel : {101, 1}) {
        game.tap(CHAPTER_BUTTON);
        game.runFor(1.5);
        EXPECT_EQ(game.find<LevelButton>()->getLevel(), firstLevel);
    }
}

TEST(Map, TheMarkerWalksToANewLevelAndUnlocksIt) {
    for (const bool isAutoOpen : {false, true}) {
        RoadGame game;
        game.visitMap(8, {.moveFlag = true, .preLevel = 7, .isAutoOpen = isAutoOpen});
        const LevelButton& next = game.getLevelButton(8);
        EXPECT_EQ(getMarker(game)->getPosition(), game.getLevelButton(7).getPosition());
        game.tap(game.getLevelButton(7));
        game.runFor(2.5);
        EXPECT_LT(distance(getMarker(game)->getPosition(), next.getPosition()), 1e-6);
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
    const auto plusButtons = findAll<ButtonAdd>(game.getScene());
    EXPECT_THAT(readTopBar(game), ElementsAre("1000", "0", "5"));
    game.click(*plusButtons.front());
    EXPECT_FALSE(game.scene().getTopPopUp());

    playerData().addHeart(-1);
    playerData().setHeartCountTime(1735.5);
    playerData().addDiamond(7);
    game.step();
    EXPECT_THAT(readTopBar(game), ElementsAre("01:05", "1000", "7", "4"));
    game.click(*plusButtons.front());
    EXPECT_TRUE(game.find<FillHeartPopUp>());
    game.backKey();
    game.runFor(1);
    game.click(*plusButtons.back());
    EXPECT_TRUE(game.find<PurchasePopUp>());
}

TEST(Map, ARetryReopensTheCardUnlessAStuckPlayerIsOfferedHelp) {
    const auto countOffers = [](int level, int abandonTimes) {
        RoadGame game;
        playerData().setLevelData({.level = level, .loseTimes = 2, .abandonTimes = abandonTimes});
        int offers = 0;
        for (int visit = 0; visit < 24; ++visit) {
            game.visitMap(8, {.preLevel = level, .isRetry = true, .isLose = true});
            game.runFor(0.5);
            EXPECT_NE(!game.find<HelpNoobPopUp>(), !game.find<ChooseLevelPopUp>());
            offers += game.find<HelpNoobPopUp>() != nullptr;
        }
        return offers;
    };
    EXPECT_THAT(countOffers(8, 2), testing::AllOf(testing::Gt(0), testing::Lt(14)));
    EXPECT_EQ(countOffers(8, 1), 0);
    EXPECT_EQ(countOffers(7, 2), 0);
}

TEST(Map, FullScreenAdsComeOnlyAfterPlayOnAndroidFromLevelTen) {
    const auto showsAds = [](Platform platform, int level, bool needAd) {
        RoadGame game({.platform = platform});
        for (int visit = 0; visit < 30; ++visit) game.visitMap(level, {.needAd = needAd});
        return std::ranges::count(game.getHostCalls(), "showFullScreenAd") > 0;
    };
    EXPECT_TRUE(showsAds(Platform::Android, 10, true));
    EXPECT_FALSE(showsAds(Platform::Android, 9, true));
    EXPECT_FALSE(showsAds(Platform::Android, 10, false));
    EXPECT_FALSE(showsAds(Platform::WP8, 10, true));
}

// A story, a booster's card with its tutorial, and a plain level, each met by a player who hammers the
// screen.
TEST(Map, NoTapsOrBackKeysStrandALock) {
    for (std::uint64_t seed = 0; seed < 18; ++seed) {
        SCOPED_TRACE(seed);
        RoadGame game;
        Random random(seed);
        const int level = std::array{13, 15, 8}[seed % 3];
        game.visitMap(level, {.moveFlag = true, .preLevel = level - 1, .isAutoOpen = true});
        game.runFor(3.5);
        for (int move = 0; move < 60 && game.isIn<LevelScene>(); ++move) {
            if (game.scene().getTopPopUp() && random.between(1, 4) == 1) game.backKey();
            game.tap(random.between(1, 2) == 1
                         ? random.pick(findAll<ButtonBase>(game.getScene()))->getWorldPosition()
                         : Vec2{random.real(0, 480), random.real(0, 800)});
            game.step(random.between(0, 30));
        }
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
