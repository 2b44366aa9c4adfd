// A level from its first shot to its result, through the real launcher, drop field and end check.
#include "LevelFixture.h"
#include "app/bubbles/Bubble.h"
#include "app/data/LevelData.h"
#include "app/views/playLevelScene/ButtonPlayItem.h"
#include "app/views/playLevelScene/ItemBoard.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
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

TEST(LevelPlay, TheBudgetIsExactlyTheShotsThatCanBeFired) {
    const struct {
        BoosterTable boosters;
        int shots;
    } cases[] = {{{}, 4}, {{Goods::SANQIU}, 4}, {{Goods::JIAWU}, 9}};
    for (const auto& [boosters, shots] : cases) {
        LevelGame game(makeLevel(PLANKS, 4), boosters);
        ASSERT_TRUE(game.runUntil([&] {
            game.tap(Vec2{100 + 30 * countShots(game), 600});
            return game.scene.getTopPopUp() != nullptr;
        }));
        EXPECT_EQ(countShots(game), shots);
        EXPECT_TRUE(game.scene.find<SaveMePopUp>());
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

// ---- Everything at once

LevelDataTable mixedLevel(LevelType type, Random& random) {
    std::vector<int> levels;
    for (int level = 1; level <= LEVEL_MAX; ++level) {
        if (levelData().getLevelTable(level).levelType == type) levels.push_back(level);
    }
    LevelDataTable record = levelData().getLevelTable(random.pick(levels));
    for (BubbleTypeCode& code : record.gameBubbleTable) {
        if (Level::isNormalBubble(code) && random.between(1, 3) == 1)
            code = random.pick(std::string_view("ACbdHMOPQRSTUWYZ"));
    }
    record.equipBubble = 30;
    return record;
}

void expectCellsAndNodesAgree(BubbleBoard& board) {
    const Grid& grid = board.getGameBoard();
    for (const RowCol cell : grid.list(Cells::Any)) {
        const auto& [value, bubble, attach] =
            std::tie(grid[cell].value, grid[cell].bubble, grid[cell].attach);
        ASSERT_EQ(value != Level::EMPTY, bubble != nullptr);
        if (!bubble) continue;
        ASSERT_EQ(bubble->getCell(), cell);
        ASSERT_EQ(bubble->getParent(), &board.getBatch());
        ASSERT_EQ(value, attach ? attach->getFakeValue() : bubble->getValue());
        ASSERT_TRUE(!attach || attach->getCell() == cell);
    }
}

void expectNoStrayBubble(BubbleBoard& board) {
    const auto inBatch = std::ranges::count(findAll<Piece>(board), &board.getBatch(), &Piece::getParent);
    EXPECT_EQ(inBatch, board.getGameBoard().list(Cells::Occupied).getLength());
}

class Mixture : public testing::TestWithParam<int> {};

TEST_P(Mixture, OfEveryKindPlaysToAResult) {
    const auto seed = static_cast<std::uint64_t>(GetParam());
    TestGame game({.seed = seed});
    Random random(seed);
    for (int type = 1; type <= 5; ++type) {
        for (const auto key : InstructionData::getKeys(InstructionType{type}))
            playerData().setInstructionUnlockData(InstructionType{type}, key, true);
    }
    auto& scene = game.show(
        std::make_unique<PlayLevelScene>(mixedLevel(LevelType{GetParam() % 8 + 1}, random), BoosterTable{}));
    ASSERT_TRUE(game.runUntil(
        [&] {
            expectCellsAndNodesAgree(*scene.board);
            BubbleShooter& launcher = scene.controlItem->getBubbleShooter();
            if (scene.controlItem->canShoot() && random.between(1, 12) == 1) {
                const bool takesItem = random.between(1, 4) == 1 && !launcher.getShootBubble()->isItem();
                if (takesItem && !scene.isHeroMode()) launcher.useItem(ItemType{random.between(1, 5)});
                game.tap(Vec2{random.between(0, 480), random.between(320, 700)});
            }
            return scene.getTopPopUp() || HasFatalFailure();
        },
        300));
    game.runFor(4);
    EXPECT_TRUE(scene.board->isSettled());
    EXPECT_FALSE(scene.isTouchBlocked());
    expectNoStrayBubble(*scene.board);
}

INSTANTIATE_TEST_SUITE_P(EachLevelTypeThrice, Mixture, testing::Range(0, 24));

}  // namespace
}  // namespace hexwick
