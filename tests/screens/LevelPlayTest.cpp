// A level from its first shot to its result, through the real launcher, drop field and end check.
#include "LevelFixture.h"
#include "TrapFixture.h"
#include "app/bubbles/Bubble.h"
#include "app/items/Item.h"
#include "app/scenes/EndlessSceneTime.h"
#include "app/string/CustomLabel.h"
#include "app/views/endlessScene/EndlessScoreTime.h"
#include "app/views/playLevelScene/ButtonPlayItem.h"
#include "app/views/playLevelScene/ItemBoard.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/ZhangYu.h"
#include "app/views/popUp/LosePopUp.h"
#include "app/views/popUp/SaveMePopUp.h"
#include "app/views/popUp/WinPopUp.h"

namespace hexwick {
namespace {

constexpr Vec2 UP{240, 600};
const std::string PLANKS = "RRRRRRRRRRR";

int countShots(const LevelGame& game) {
    return game.scene.score->getTally().useBubble;
}

// Also a budget smaller than the launcher's slots, which it then does not fill.
TEST(LevelPlay, TheBudgetIsExactlyTheShotsThatCanBeFired) {
    const struct {
        BoosterTable boosters;
        int budget, shots;
    } cases[] = {{{}, 1, 1},
                 {{}, 2, 2},
                 {{}, 3, 3},
                 {{}, 4, 4},
                 {{Goods::SANQIU}, 1, 1},
                 {{Goods::SANQIU}, 2, 2},
                 {{Goods::SANQIU}, 3, 3},
                 {{Goods::SANQIU}, 4, 4},
                 {{Goods::JIAWU}, 4, 9}};
    for (const auto& [boosters, budget, shots] : cases) {
        LevelGame game(makeLevel(PLANKS, budget), boosters);
        const CustomLabel& count = *findAll<CustomLabel>(game.launcher()).at(0);
        std::vector<int> shown;
        ASSERT_TRUE(game.runUntil([&] {
            shown.push_back(std::stoi(count.getText()));
            game.tap(Vec2{100 + 30 * countShots(game), 600});
            return game.scene.getTopPopUp() != nullptr;
        }));
        const std::string what = std::to_string(budget) + " for " +
                                 std::to_string(game.scene.gameConfig.shootBubbleNumber) + " slots";
        EXPECT_EQ(countShots(game), shots) << what;
        EXPECT_EQ(std::ranges::max(shown), shots) << what;
        EXPECT_EQ(std::ranges::min(shown), 0) << what;
        EXPECT_TRUE(game.scene.find<SaveMePopUp>()) << what;
    }
}

TEST(LevelPlay, AWinThrowsTheSpareShotsIntoTheBucketsAndIsRecorded) {
    LevelGame game(makeLevel("hhhhhhhhhhh", 6));
    game.shootAt(UP);
    game.tap(UP);
    Node& card = game.waitFor<WinPopUp>();
    EXPECT_EQ(countShots(game), 1);
    const LevelResult saved = game.readSavedGame()->LevelData[13];
    EXPECT_GE(saved.score, 12 * 10 + 5 * 100);
    EXPECT_EQ(saved.star, 2);
    const Handle<Scene> played = game.scene;
    game.click(getActionButton(card));
    game.runFor(1);
    EXPECT_FALSE(played);
}

TEST(LevelPlay, AChainOfBlastsFromTheLastShotStillWins) {
    LevelGame game(makeLevel("RRRUUUUUUUU;RR", 2, 9));
    game.shootAt({60, 680});
    game.shootAt({440, 700});
    ASSERT_TRUE(game.runUntil([&] { return game.scene.getTopPopUp() != nullptr; }));
    EXPECT_TRUE(game.scene.find<WinPopUp>());
}

TEST(LevelPlay, AMonsterStruckByTheLastShotsLaneStillWins) {
    LevelDataTable record = makeLevel("Rvv;vvv;.vv", 2, 1);
    record.levelType = LevelType::DefeatBoss;
    LevelGame game(record);
    game.launcher().removeBubbleInShootBox(1);
    game.launcher().useItem(ItemType::DIANCI);
    game.launcher().removeBubbleInShootBox(1);
    game.shootAt({400, 700});
    ASSERT_TRUE(game.runUntil([&] { return game.scene.getTopPopUp() != nullptr; }));
    EXPECT_TRUE(game.scene.find<WinPopUp>());
}

// The field lies empty while the offer waits, which is no time for anything to be stuck in it.
TEST(DropField, AfterAContinueWhatStillFallsReachesTheBuckets) {
    LevelGame game(makeLevel(PLANKS, 2));
    playerData().addDiamond(2);
    for (const double x : {100, 380}) game.shootAt({x, 600});
    Node& offer = game.waitFor<SaveMePopUp>();
    game.runFor(4);
    game.click(getActionButton(offer));
    for (int shot = 1; shot < 5; ++shot) game.shootAt({60 + 60 * shot, 600});

    // The last of the five more shots goes while a bubble falls from the top of the screen.
    game.scene.physicalWorldNode->launch(Bubble::make('h'), {240, 800}, {});
    const int before = game.scene.score->getTally().currentScore;
    game.shootAt(UP);
    game.waitFor<SaveMePopUp>();
    EXPECT_GE(game.scene.score->getTally().currentScore - before, 100);
}

TEST(DropField, EachBucketPaysItsPointsAndABumperChainGrows) {
    LevelGame game(makeLevel(PLANKS, 9));
    PhysicalWorldNode& field = *game.scene.physicalWorldNode;
    const auto pointsFor = [&](Vec2 from, double seconds) {
        const int before = game.scene.score->getTally().currentScore;
        field.launch(Bubble::make('h'), from, {});
        game.runFor(seconds);
        return game.scene.score->getTally().currentScore - before;
    };
    const std::pair<double, int> buckets[] = {{48, 100}, {143, 500}, {240, 1000}, {337, 500}, {432, 100}};
    for (const auto& [x, points] : buckets) EXPECT_EQ(pointsFor({x, 110}, 1), points) << x;

    // From the very centre it goes straight up, and is inside the bumper for several hits.
    const Vec2 bumper = field.getZhangYuTable().at(0)->getPosition();
    EXPECT_EQ(pointsFor(bumper, 3 * STEP_TIME), 25 + 50 + 100);
    EXPECT_NEAR(findAll<Piece>(field).at(0)->getPosition().x, bumper.x, 0.01);
}

TEST(DropField, ABlueBumperCopiesWhatFallsOnItButTheBlitz) {
    const struct {
        std::unique_ptr<Piece> (*make)();
        std::size_t falling;
    } cases[] = {{[] { return Bubble::make('h'); }, 2},
                 {[] { return Item::make(ItemType::ZHADAN); }, 2},
                 {[] { return Item::make(ItemType::DIANCI); }, 1}};
    for (const auto& [make, falling] : cases) {
        LevelGame game(makeLevel(PLANKS, 9));
        PhysicalWorldNode& field = *game.scene.physicalWorldNode;
        ZhangYu& blue = *findAll<ZhangYu>(field).at(0);
        blue.resetType(ZhangYuType::LAN);
        const std::unique_ptr<Piece> model = make();
        field.launch(make(), blue.getPosition(), {});
        game.step();
        EXPECT_EQ(field.countFalling(), falling);
        for (const Piece* piece : findAll<Piece>(field))
            EXPECT_EQ(piece->getItemType(), model->getItemType());
    }
}

void expectReleasedAfterTwentySeconds(TestGame& game, BasePlayScene& scene) {
    const auto score = [&] { return scene.score->getTally().currentScore; };
    const int before = score();
    const Handle<Piece> caught = catchBesideABumper(*scene.physicalWorldNode);
    game.runFor(LONGEST_FALL - 0.5);
    ASSERT_TRUE(caught);
    EXPECT_GE(score() - before, 500);
    game.runFor(0.5 + STEP_TIME);
    EXPECT_FALSE(caught);
    const int after = score();
    game.runFor(5);
    EXPECT_EQ(score(), after);
    EXPECT_FALSE(scene.score->isBubbleUsedUp());
}

// In a level with shots left, as in a rush, nothing else would ever release it.
TEST(DropField, ABubbleCaughtBesideABumperLeavesAfterTwentySecondsAndScoresNoMore) {
    LevelGame level(makeLevel(PLANKS, 9));
    expectReleasedAfterTwentySeconds(level, level.scene);

    TestGame rush;
    auto& scene = rush.show(std::make_unique<EndlessSceneTime>(BoosterTable{}));
    ASSERT_TRUE(rush.runUntil([&] { return scene.getTimer().isCounting(); }, 7.1));
    expectReleasedAfterTwentySeconds(rush, scene);

    // The copies that a blue bumper throws of it go with it.
    LevelGame blue(makeLevel(PLANKS, 9));
    catchBesideABumper(*blue.scene.physicalWorldNode, ZhangYuType::LAN);
    blue.runFor(LONGEST_FALL / 2);
    EXPECT_GT(blue.scene.physicalWorldNode->countFalling(), 1);
    blue.runFor(LONGEST_FALL / 2 + STEP_TIME);
    EXPECT_EQ(blue.scene.physicalWorldNode->countFalling(), 0);
}

TEST(Launcher, AnItemTappedWhileTheSlotsMoveIsLoadedWhenTheyRest) {
    TestGame game;
    playerData().setItemUnlockByIndex(GoodsType[Goods::ZHADAN].Index, true);
    auto& scene = game.show(std::make_unique<PlayLevelScene>(makeLevel(PLANKS, 9), BoosterTable{}));
    game.runFor(6);
    game.tap(scene.controlItem->getItemButton());
    game.runFor(1);
    game.tap(*findAll<ButtonPlayItem>(scene).at(1));
    BubbleShooter& launcher = scene.controlItem->getBubbleShooter();
    for (int i = 0; i < 15; ++i) game.tap(UP);
    game.runFor(1);
    EXPECT_EQ(playerData().getAmount(Goods::ZHADAN), 1);
    const bool isLoaded = launcher.getShootBubble()->isItem();
    EXPECT_EQ(game.countPlayed(AudioSoundName::itemZhaDanBaoZha), isLoaded ? 0 : 1);
}

TEST(Launcher, PoisonInTheMiddleOfAShiftEndsInAResult) {
    LevelGame game(makeLevel(PLANKS, 3), {Goods::SANQIU});
    game.tap(UP);
    game.step(3);
    ASSERT_TRUE(game.launcher().isMoving());
    game.launcher().removeBubbleInShootBox(3);
    game.waitFor<SaveMePopUp>();
}

TEST(Fever, TenBurstsInARowGiveFiveFreeItemsAndThenTheOldShotsBack) {
    LevelGame game(makeLevel(PLANKS + ";RRRRRRRRRR;" + PLANKS + ";RRRRRRRRRR;" + PLANKS, 9));
    const int budget = game.scene.score->getBubbleAmount();
    const Handle<const Piece> waiting = game.launcher().getShootBubble();
    for (int burst = 0; burst < HERO_MODE_TRIGGER; ++burst) game.scene.score->updateComboCount(true);
    for (int shot = 0; shot < HERO_MODE_BUBBLE_AMOUNT; ++shot) {
        ASSERT_TRUE(game.runUntil([&] { return game.launcher().isReady(); }));
        EXPECT_TRUE(game.scene.isHeroMode());
        EXPECT_TRUE(game.launcher().getShootBubble()->isItem());
        game.shootAt({100 + 70 * shot, 500});
    }
    game.runFor(1);
    EXPECT_FALSE(game.scene.isHeroMode());
    EXPECT_EQ(game.launcher().getShootBubble(), waiting.get());
    EXPECT_EQ(game.scene.score->getBubbleAmount(), budget);
}

}  // namespace
}  // namespace hexwick
