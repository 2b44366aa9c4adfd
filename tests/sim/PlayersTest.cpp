/*
 * Tests the simulated players from the bottom up: the cell sets they compute with, what they see
 * of a board, where they foresee a shot landing, and whole plays to a result card. Small boards
 * are written as rows of letters, and open shows one and waits until it can be played. PlayThrough
 * then drives a game that the test can inspect, while play runs a complete trial from a level and
 * a seed and gives back its result.
 */
#include "app/boards/BubbleBoard.h"
#include "app/data/LevelData.h"
#include "app/data/PlayerData.h"
#include "app/scenes/BaseEndlessTimeScene.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/views/endlessScene/EndlessLosePopUp.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/popUp/LosePopUp.h"
#include "app/views/popUp/WinPopUp.h"
#include "sim/measure/RushTrial.h"
#include "sim/measure/Trial.h"
#include "sim/players/Fan.h"
#include "sim/players/PlayThrough.h"
#include "support/game/TestGame.h"

namespace hexwick::sim {
namespace {

constexpr int LEVEL_WITHOUT_LESSON = 10;

// Semicolons part the rows of the board, and an empty piece between two of them is an empty row.
LevelDataTable makeLevel(std::string_view rows, LevelType type, int target, int shots) {
    return {.gameBubbleTable = Layout(rows),
            .level = LEVEL_WITHOUT_LESSON,
            .equipBubble = shots,
            .levelType = type,
            .levelTarget = target,
            .starTable = {1, 2, 3}};
}

PlayLevelScene& open(TestGame& game, const LevelDataTable& record) {
    auto& scene = game.show(std::make_unique<PlayLevelScene>(record, BoosterTable{}));
    // A board takes no shot until its control item is ready and touches are let through, so tests
    // that tap or look must wait for both.
    EXPECT_TRUE(game.runUntil([&] { return scene.controlItem->canShoot() && !scene.isTouchBlocked(); }));
    return scene;
}

TEST(CellSet, SpreadsToTheNeighboursOfTheWidestBoard) {
    const Grid grid(30, 21);
    // One window starts on an odd row and one on an even row, so the shifted rows of the board
    // fall on both kinds of window row.
    for (const int firstRow : {1, 4}) {
        const Window window(grid, firstRow);
        for (const RowCol cell : grid.list(window.getBox(), Cells::Any)) {
            const CellSet self = CellSet::of(window.toSpot(cell));
            // The spread may leave the window and includes the cell itself. Both are taken off
            // before it is compared with the grid's own neighbours.
            ASSERT_TRUE((self.spread() & window.getCells()) - self ==
                        window.toSet(grid.getAroundTableOne(cell, Cells::Any)))
                << "row " << cell.row << ", column " << cell.col;
        }
    }
}

TEST(Sight, HoldsNeitherTheColourUnderACloudNorTheRowsAboveTheScreen) {
    TestGame game;
    std::string rows = "kkkkkkkkkkk;";
    // Adds rows 2 to 13, which with the first and the last makes 14, enough to push the k row
    // above the screen. Its colour and the top targets must then be missing from the sight.
    for (int row = 2; row < 14; ++row) rows += "hhhhhhhhhh;";
    const Sight sight(open(game, makeLevel(rows + "hhfhh", LevelType::CleanTop, 6, 20)), {});

    EXPECT_TRUE(sight.position.getColor('k').isEmpty());
    EXPECT_TRUE(sight.topTargets.isEmpty());
    EXPECT_TRUE(sight.position.getColor('m').isEmpty());
    EXPECT_EQ(sight.position.clouds.count(), 1);
}

// Planks burst with nothing, so every shot stays where it lands.
TEST(Fan, ForeseesWhereTheGamePutsAShotOnAStillAndOnATurningBoard) {
    const auto stillBoard =
        makeLevel("RRRRRRRRRRh;RRNNRRNNRR;NRNNNRNNNRN;NNNNRRNNNN", LevelType::CleanTop, 11, 9);
    const auto wheel = makeLevel(";;;;NNNNNh;NNNNRR;NNRRRuRRR;NNNNRR", LevelType::RotatingConstant, 1, 9);
    for (const auto& [record, pace] : {std::pair{stillBoard, Pose{}}, {wheel, Pose{.rotation = 30}}}) {
        int tried = 0;
        // A shot changes the board, so each opening gets a new game on the same record and is
        // found again by its index. This needs the fan to list the openings in the same order
        // every time. The loop ends when the index reaches their number.
        for (std::size_t index = 0;; ++index) {
            TestGame game;
            PlayLevelScene& scene = open(game, record);
            const Sight sight(scene, pace);
            const std::vector<Opening> openings = Fan(sight, {}).findOpenings(sight.position.occupied);
            if (index == openings.size()) break;
            const Opening& opening = openings[index];
            // Shots that do not come to rest are passed over, and so are openings narrower than 3.
            if (opening.landing.kind != Landing::Kind::Rests || opening.width < 3) continue;

            // Taken before the tap, so that the bubble followed is the one that was fired and not
            // the next one loaded.
            const Piece* shot = scene.controlItem->getBubbleShooter().getShootBubble();
            game.tap(SHOOT_POSITION + getDirection(opening.angle) * 200);
            ASSERT_TRUE(game.runUntil([&] { return shot->getCell().has_value(); }, 3)) << opening.angle;
            // The window is the one from before the shot, so the cell is turned into a spot by the
            // same measure as the forecast.
            EXPECT_EQ(sight.window.toSpot(*shot->getCell()), opening.landing.spot) << opening.angle;
            ++tried;
        }
        // Guards against a pass in which nearly every opening was skipped.
        EXPECT_GE(tried, 5);
    }
}

TEST(CarefulPlayer, BanksOffTheWallToCutALink) {
    TestGame game;
    auto& scene = open(game, makeLevel("NNNNNhhNNNN;NNNNNRNNNN;NNNNNRRNNNN;NNNNRRRNNN;NNNRRRRRRNN;NNNRRoRRNN",
                                       LevelType::SaveAnimal, 1, 2));
    ASSERT_TRUE(PlayThrough(game, scene, Skill::Careful).playToResult(60));
    EXPECT_TRUE(scene.find<WinPopUp>());
    // Two bubbles are given but the first must win, so a wasted shot fails the test even if the
    // level is won.
    EXPECT_EQ(scene.getScore().getTally().useBubble, 1);
}

TEST(CarefulPlayer, WinsTheFirstThreeLevelsNineteenTimesInTwenty) {
    for (const int level : {1, 2, 3}) {
        int wins = 0;
        // The seeds are fixed and a trial repeats itself for the same seed, so the number of wins
        // does not drift from run to run.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            wins += play({.level = level, .seed = seed, .stopsAtGoal = true}).isWon ? 1 : 0;
        }
        EXPECT_GE(wins, 19) << "level " << level;
    }
}

TEST(PlayThrough, FollowsTheTutorialsOfAFreshSave) {
    std::vector<BaseLesson> lessons;
    for (const BaseLesson& lesson : InstructionData::getBaseTable()) lessons.push_back(lesson);
    // These two lessons are added to the base table's, each played at the level that unlocks its
    // goods.
    lessons.push_back({GoodsType[Goods::BAIDA].UnlockLevel, "BAIDA"});
    lessons.push_back({GoodsType[Goods::ZHADAN].UnlockLevel, "ZHADAN"});
    for (const auto& [level, key] : lessons) {
        // A new game for each lesson, so that what one play has unlocked does not carry over to
        // the next.
        TestGame game;
        auto& scene =
            game.show(std::make_unique<PlayLevelScene>(levelData().getLevelTable(level), BoosterTable{}));
        EXPECT_TRUE(PlayThrough(game, scene, Skill::Careful).playToResult(600)) << key;
        EXPECT_TRUE(playerData().getInstructionUnlockData(InstructionType::Teach, key)) << key;
    }
}

TEST(PlayThrough, DeclinesTheOfferOfMoreBubbles) {
    TestGame game;
    // The player can pay for more bubbles, so an unchanged number of diamonds means that the offer
    // was declined and not that money was short.
    playerData().addDiamond(500);
    const int gems = playerData().getDiamond();
    auto& scene = open(game, makeLevel("RRRRRRRRRRR;hhjjhhjjhh", LevelType::CleanTop, 6, 3));
    const PopUp* card = PlayThrough(game, scene, Skill::Casual).playToResult(60);
    // The cast of a null card is null as well, so this also fails if no card comes within the 60
    // seconds.
    EXPECT_TRUE(dynamic_cast<const LosePopUp*>(card));
    EXPECT_EQ(playerData().getDiamond(), gems);
}

TEST(PlayThrough, PlaysEachRushToItsEnd) {
    for (const EndlessMode mode : ENDLESS_MODES) {
        TestGame game;
        BasePlayScene& scene = enterRush(game, mode);
        PlayThrough play(game, scene, Skill::Casual);
        // No card may come in the first 25 seconds, while the player shoots and scores. Once the
        // shooting stops, the run has 300 seconds to end by itself.
        EXPECT_FALSE(play.playToResult(25));
        play.stopShooting();
        const PopUp* card = play.playToResult(300);
        EXPECT_TRUE(dynamic_cast<const EndlessLosePopUp*>(card));
        EXPECT_GT(scene.getScore().getTally().currentScore, 0);
    }
}

TEST(Trial, IsTheSameForTheSameSeed) {
    const auto scoreOf = [](std::uint64_t seed) {
        return play({.level = 6, .skill = Skill::Casual, .seed = seed}).score;
    };
    EXPECT_EQ(scoreOf(5), scoreOf(5));
    // A second seed must give another score; otherwise the line above would also hold if the seed
    // were ignored.
    EXPECT_NE(scoreOf(5), scoreOf(6));
}

}  // namespace
}  // namespace hexwick::sim
