// The three rushes, from the menu to the game-over card.
#include <map>
#include <set>

#include "CardFixture.h"
#include "TrapFixture.h"
#include "app/boards/BubbleBoard.h"
#include "app/data/EndlessData.h"
#include "app/scenes/EndlessScene.h"
#include "app/scenes/EndlessSceneBoss.h"
#include "app/scenes/EndlessSceneDuo.h"
#include "app/scenes/EndlessSceneTime.h"
#include "app/views/button/ButtonBoosterItem.h"
#include "app/views/endlessScene/EndlessCards.h"
#include "app/views/endlessScene/EndlessChooseLevelPopUp.h"
#include "app/views/endlessScene/EndlessLosePopUp.h"
#include "app/views/endlessScene/EndlessModeItem.h"
#include "app/views/endlessScene/EndlessProgressBar.h"
#include "app/views/endlessScene/EndlessScoreTime.h"
#include "app/views/endlessScene/RewardBoard.h"
#include "app/views/endlessScene/Treasure.h"
#include "app/views/endlessScene/TreasurePopUp.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/popUp/BoosterStrip.h"
#include "app/views/popUp/PausePopUp.h"

namespace hexwick {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The tests reach the rush through its base type, so one fixture serves all three scenes. It opens
// with an empty BoosterTable.
template <class RushScene>
struct Rush : TestGame {
    /// It starts with the count-down just begun.
    Rush() {
        // A constructor can't use ASSERT, which returns from the function it stands in, so a rush
        // that never starts counting is reported here and the test body still runs.
        EXPECT_TRUE(runUntil([this] { return timer().isCounting(); }, 7.1));
    }

    EndlessScoreTime& timer() const { return scene.getTimer(); }
    // Sets the clock by adding the difference, which is negative when time is taken away: with 120
    // seconds on it, leaveSeconds(1) adds -119.
    void leaveSeconds(double seconds) const { timer().addTime(seconds - timer().getCurrentTime()); }

    // This initializer runs before the constructor's body, which already reads the timer through
    // `scene`.
    BaseEndlessTimeScene& scene = show(std::make_unique<RushScene>(BoosterTable{}));
};

TEST(EndlessMenu, EachRowStartsItsOwnRushForNoHeart) {
    for (std::size_t row = 0; row < ENDLESS_MODES.size(); ++row) {
        // A new game for each row, so that neither an open card nor a changed heart count carries
        // over to the next.
        TestGame game;
        auto& menu = game.show(std::make_unique<EndlessScene>(EndlessSceneParams{}));
        game.tap(getActionButton(*findAll<EndlessModeItem>(menu).at(row)));
        game.runFor(1);
        std::vector<Goods> offered;  // A rush has no end of shots, so it has no bonus bubbles.
        for (const ButtonBoosterItem* booster : findAll<ButtonBoosterItem>(menu))
            offered.push_back(booster->getName());
        // ElementsAre checks the order and the number of the boosters as well as their names.
        EXPECT_THAT(offered, ElementsAre(Goods::MIAOZHUNXIAN, Goods::SANQIU, Goods::JINZHANGYU,
                                         Goods::DUNZHANGYU, Goods::XINGYUNZHANGYU));
        game.tap(getActionButton(*menu.find<EndlessChooseLevelPopUp>()));
        game.runFor(2);
        // The cast to a reference throws if the row opened any other kind of scene, so a wrong
        // scene fails the test.
        EXPECT_EQ(dynamic_cast<BaseEndlessTimeScene&>(game.getScene()).getLevel(),
                  PlayedLevel(ENDLESS_MODES[row]));
        EXPECT_EQ(playerData().getHeart(), HEART_MAX);
    }
}

TEST(EndlessMenu, ShowsTheBannerAndSometimesAFullScreenAdAfterARush) {
    // Returns a second apart, each drawing afresh: three in ten, far from two and from four.
    const auto countAds = [](bool needAd) {
        TestGame game;
        for (int visit = 0; visit < 300; ++visit) {
            game.getClock().advance(1);
            game.show(std::make_unique<EndlessScene>(EndlessSceneParams{.needAd = needAd}));
        }
        EXPECT_EQ(std::ranges::count(game.getHostCalls(), "showAdBanner"), 300);
        return std::ranges::count(game.getHostCalls(), "showFullScreenAd");
    };
    // Three in ten of 300 visits is 90, and the band allows 15 either way; two in ten would give
    // about 60 and four in ten about 120.
    EXPECT_THAT(countAds(true), testing::AllOf(testing::Ge(75), testing::Le(105)));
    EXPECT_EQ(countAds(false), 0);
}

TEST(EndlessMenu, EachRowNamesItsModesStoredRank) {
    TestGame game;
    // Stored before the menu is built, so that its rows find it. Rank 8 reads "Captain" in the
    // second row, while the first row, with nothing stored, shows the name of the starting rank.
    playerData().setEndlessDataByKey(EndlessMode::TIMERUSH, {.level = 9, .score = 1, .rank = 8});
    auto& menu = game.show(std::make_unique<EndlessScene>(EndlessSceneParams{}));
    const auto linesOf = [&](std::size_t row) {
        std::vector<std::string> lines;
        for (const CustomLabel* label : findAll<CustomLabel>(*findAll<EndlessModeItem>(menu).at(row)))
            lines.push_back(label->getText());
        return lines;
    };
    EXPECT_THAT(linesOf(0), ElementsAre("Rewards Crusade", "Trainee Sailor"));
    EXPECT_THAT(linesOf(1), ElementsAre("Time Rush", "Captain"));
    // One label and no more: this row has no rank line.
    EXPECT_THAT(linesOf(3), ElementsAre("Coming Soon!"));
}

TEST(CountDown, StandsStillUnderThePauseMenuAndTheItemShop) {
    Rush<EndlessSceneTime> rush;
    EXPECT_NEAR(rush.timer().getCurrentTime(), 120, 0.02);
    for (const bool isShop : {false, true}) {
        // The first pass opens the pause menu with the back key, the second the shop; the back key
        // closes either one below.
        isShop ? rush.scene.buyItemPopUpStart(Goods::BAIDA) : rush.backKey();
        const double before = rush.timer().getCurrentTime();
        rush.runFor(5);
        // The comparison is exact, as not even one step may be taken off the clock while the
        // pop-up is open.
        EXPECT_EQ(rush.timer().getCurrentTime(), before);
        rush.backKey();
        rush.runFor(2);
        // Two seconds pass and more than one must be counted, so the clock has up to a second to
        // get going again.
        EXPECT_LT(rush.timer().getCurrentTime(), before - 1);
    }
}

// Works on a plain TestGame because the Rush fixture returns only once the count-down runs, which
// is later than the moments tested here.
template <class RushScene>
void resumeBeforeTheFirstBoard() {
    TestGame game;
    BaseEndlessTimeScene& scene = game.show(std::make_unique<RushScene>(BoosterTable{}));
    game.tap(Vec2{445, 770});
    game.runFor(0.7);  // The goal card lets no touch through while it drops in.
    // The third small button resumes; the tests further down use the second to restart and the
    // first to quit.
    game.click(*findAll<ButtonNormalSmall>(game.waitFor<PausePopUp>()).at(2));
    // The loop is bounded by the game's own clock, which nothing but the taps moves forward here.
    for (int tap = 0; game.getSeconds() < 6.5; ++tap) {
        // A failed ASSERT leaves only this function, so the calling test still goes on to the next
        // rush.
        ASSERT_EQ(scene.getTopPopUp(), nullptr) << game.getSeconds();
        // The taps sweep the width in steps of 37 and wrap at 400: tap 0 lands at x = 40, tap 10
        // at 410 and tap 11 at 47. Every third one, from the first, goes to y = 200 and the others
        // to 500.
        game.tap(Vec2{40 + tap * 37 % 400, tap % 3 ? 500 : 200});
    }
    // A duo rush starts with just 100 seconds, so for it this means that nothing has been counted
    // off yet. A second later the count-down must be running.
    EXPECT_GE(scene.getTimer().getCurrentTime(), 100);
    game.runFor(1);
    EXPECT_TRUE(scene.getTimer().isCounting());
}

TEST(CountDown, CannotRunOutBeforeTheFirstBoardHasBroughtItsTime) {
    resumeBeforeTheFirstBoard<EndlessSceneBoss>();
    resumeBeforeTheFirstBoard<EndlessSceneTime>();
    resumeBeforeTheFirstBoard<EndlessSceneDuo>();
}

TEST(CountDown, WaitsForAPauseMenuOpenedDuringTheOpening) {
    TestGame game;
    BaseEndlessTimeScene& scene = game.show(std::make_unique<EndlessSceneBoss>(BoosterTable{}));
    game.tap(Vec2{445, 770});
    game.waitFor<PausePopUp>();
    // Longer than the 7.1 seconds in which the Rush fixture expects an undisturbed opening to end,
    // so only the open menu can be holding the count-down back.
    game.runFor(8);
    EXPECT_FALSE(scene.getTimer().isCounting());
    game.backKey();
    EXPECT_TRUE(scene.getTimer().isCounting());
}

TEST(CountDown, StartsWithTheTimeOfTheFirstBoard) {
    // The temporary rush lives until the end of the full statement, so the reference that timer()
    // returns is still valid when it is read. The tolerance covers the step or so counted before
    // the fixture notices the start.
    EXPECT_NEAR(Rush<EndlessSceneBoss>().timer().getCurrentTime(), 120, 0.05);
    EXPECT_NEAR(Rush<EndlessSceneDuo>().timer().getCurrentTime(), 100, 0.05);
    EXPECT_NEAR(Rush<EndlessSceneTime>().timer().getCurrentTime(), 120, 0.05);
}

TEST(CountDown, WarnsOnlyWhileItRunsWithUnderTenSeconds) {
    Rush<EndlessSceneTime> rush;
    const auto countWarningsAfter = [&](double seconds) {
        rush.runFor(seconds);
        return rush.countPlayed(AudioSoundName::timeUsedUp);
    };
    // From 11 seconds, 0.9 leaves 10.1 and no warning yet; two more leave 8.1, and the warning has
    // been played once.
    rush.leaveSeconds(11);
    EXPECT_EQ(countWarningsAfter(0.9), 0);
    EXPECT_EQ(countWarningsAfter(2), 1);
    EXPECT_EQ(rush.getAudio().getLoops().size(), 1u);
    // Pausing must stop the looping sound as well as the clock, and must not count as another
    // warning.
    rush.backKey();
    EXPECT_EQ(countWarningsAfter(2), 1);
    EXPECT_THAT(rush.getAudio().getLoops(), testing::IsEmpty());
    // Resuming with fewer than ten seconds left starts the warning afresh, hence the second play.
    rush.backKey();
    EXPECT_EQ(countWarningsAfter(1), 2);
}

TEST(CountDown, ShowsWholeSecondsRoundedUp) {
    // 125.3 rounds up to 126, which is 2:06, and 59.2 to 60, which carries into the minutes; a
    // whole 59 stays as it is. With 0.4 left the text is still 0:01, not zero. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_THAT((std::array{getTimeText(125.3), getTimeText(59.2), getTimeText(59), getTimeText(0.4)}),
                ElementsAre("2:06", "1:00", "0:59", "0:01"));
}

TEST(CountDown, ItsBarTurnsYellowBelowTwentySecondsAndRedBelowTen) {
    TestGame game;
    // No rush is open in this test, so it holds the atlas itself before it builds the bar.
    game.getScene().holdAtlas("plist/endless.plist");
    auto& bar = game.getScene().add<EndlessProgressBar>();
    bar.setMaxValue(120);
    // A map iterates in key order, so the values run upwards from 0 to 130 and the bar has to find
    // its way back from red to green. Both limits belong to the calmer colour: 20 is still green
    // and 10 still yellow. The 130 lies above the maximum of 120.
    for (const auto& [seconds, color] : std::map<double, std::string_view>{
             {130, "green"}, {20, "green"}, {19.99, "yellow"}, {10, "yellow"}, {9.99, "red"}, {0, "red"}}) {
        bar.updateSocreBar(seconds);
        EXPECT_EQ(bar.getColor(), color) << seconds;
    }
    const CustomLabel& label = *findAll<CustomLabel>(bar).front();
    bar.updateSocreBar(120);
    const Vec2 atTheEnd = label.getWorldPosition();
    bar.updateSocreBar(130);  // The time bubble goes no further than the bar.
    EXPECT_EQ(label.getWorldPosition(), atTheEnd);
}

TEST(CountDown, TimeWonAtTheLastMomentResumesPlay) {
    Rush<EndlessSceneTime> rush;
    rush.leaveSeconds(0.1);
    // Runs 0.2 seconds past the end, by which time the launcher must be locked.
    rush.runFor(0.3);
    ASSERT_FALSE(rush.scene.controlItem->canShoot());
    rush.timer().addTime(10);
    rush.runFor(2);
    EXPECT_TRUE(rush.scene.controlItem->canShoot());
    // Ten seconds won less two played. Had the clock run on below zero for the 0.2 seconds, it
    // would show 7.8, outside the tolerance.
    EXPECT_NEAR(rush.timer().getCurrentTime(), 8, 0.1);
}

TEST(TimeUp, OffersThirtySecondsAndThenSavesTheRecords) {
    Rush<EndlessSceneTime> rush;
    playerData().addDiamond(2);
    // A level that this run beats just by being at 1, and a score that it does not reach, so
    // exactly one of the two records falls.
    playerData().setEndlessDataByKey(EndlessMode::TIMERUSH, {.level = 0, .score = 9000, .rank = 4});
    rush.leaveSeconds(1);
    rush.click(getActionButton(rush.waitFor<EndlessSaveMePopUp>()));
    // The thirty seconds bought, less the little that has gone by since the click.
    EXPECT_NEAR(rush.timer().getCurrentTime(), 29.4, 0.2);
    // The rushes keep a purchase stage of their own: buying here moves it from 1 to 2 and leaves
    // that of the other offer alone.
    EXPECT_EQ(playerData().getPurchaseDiscountTable(Offer::SAVEMEENDLESS).Stage, 2);
    EXPECT_EQ(playerData().getPurchaseDiscountTable(Offer::SAVEME).Stage, 1);

    // The day's second costs two thirds of the full price, the whole number below.
    playerData().addDiamond(5);
    rush.leaveSeconds(1);
    rush.click(getActionButton(rush.waitFor<EndlessSaveMePopUp>()));
    // Read from the saved game, so the payment must have been written out and not just taken off
    // in memory.
    EXPECT_EQ(rush.readSavedGame()->Diamond, 0);
    EXPECT_EQ(playerData().getPurchaseDiscountTable(Offer::SAVEMEENDLESS).Stage, 3);

    rush.leaveSeconds(1);
    // No offer is turned down this time: after two purchases the losing card comes without any
    // input.
    Node& card = rush.waitFor<EndlessLosePopUp>();
    // The level rises from 0 to 1, while the better score and the rank stay as stored.
    EXPECT_EQ(rush.readSavedGame()->EndlessData[EndlessMode::TIMERUSH], (EndlessResult{1, 9000, 4}));
    rush.runFor(5);
    EXPECT_EQ(rush.countPlayed(AudioSoundName::popUpNewRecord), 1);
    rush.click(getCloseButton(card));
    EXPECT_TRUE(dynamic_cast<EndlessScene*>(&rush.getScene()));
}

// What still falls when the time is up may score under the offer, but no more under the card.
TEST(GameOver, TheCardsScoreIsTheSavedOneAndStaysSo) {
    Rush<EndlessSceneTime> rush;
    catchBesideABumper(*rush.scene.physicalWorldNode);
    rush.leaveSeconds(1);
    rush.waitFor<EndlessSaveMePopUp>();
    // Turns the offer down, which ends the run and brings up the card.
    rush.backKey();
    rush.waitFor<EndlessLosePopUp>();
    const int shown = rush.scene.score->getTally().currentScore;
    rush.runFor(10);
    EXPECT_EQ(rush.scene.score->getTally().currentScore, shown);
    // Nothing was stored for this rush before, so the run's own score becomes the record and must
    // equal the one on display.
    EXPECT_EQ(rush.readSavedGame()->EndlessData[EndlessMode::TIMERUSH].score, shown);
}

TEST(GameOver, RaisesEachRecordByItselfAndNeverLowersOne) {
    TestGame game;
    // Returns what recordRun reports: the stored result after the run, then whether the level and
    // whether the score set a record.
    const auto finish = [](int level, int score) {
        EndlessRun run{.mode = EndlessMode::DUORUSH, .endlessLevel = level};
        run.tally.currentScore = score;
        return recordRun(run);
    };
    // The first run sets both records. The second has a lower level, so only its score counts and
    // the rank stays with level 9. The third raises level and rank, but a score of 600 that merely
    // equals the record is no new one.
    EXPECT_THAT(finish(9, 500), FieldsAre(EndlessResult{9, 500, 8}, true, true));
    EXPECT_THAT(finish(2, 600), FieldsAre(EndlessResult{9, 600, 8}, false, true));
    EXPECT_THAT(finish(19, 600), FieldsAre(EndlessResult{19, 600, 12}, true, false));
    EXPECT_EQ(game.readSavedGame()->EndlessData[EndlessMode::DUORUSH], (EndlessResult{19, 600, 12}));
    // The run must be filed under its own mode only.
    EXPECT_EQ(game.readSavedGame()->EndlessData[EndlessMode::BOSSRUSH], EndlessResult{});
}

TEST(Restart, RecordsNothingAndReopensTheStartCard) {
    Rush<EndlessSceneDuo> rush;
    rush.backKey();
    rush.click(*findAll<ButtonNormalSmall>(*rush.scene.getTopPopUp()).at(1));
    rush.click(getActionButton(rush.waitFor<EndlessQuitPopUp>()));
    EXPECT_EQ(rush.waitFor<BoosterStrip>().getLevel(), PlayedLevel(EndlessMode::DUORUSH));
    // A default result means that nothing was stored, although the rush had been played up to its
    // count-down.
    EXPECT_EQ(playerData().getEndlessDataByKey(EndlessMode::DUORUSH), EndlessResult{});
}

TEST(Quit, ReturnsToTheMenuWithNoStartCard) {
    Rush<EndlessSceneDuo> rush;
    rush.backKey();
    rush.click(*findAll<ButtonNormalSmall>(*rush.scene.getTopPopUp()).at(0));
    rush.click(getActionButton(rush.waitFor<EndlessQuitPopUp>()));
    rush.require([&] { return rush.findScene<EndlessScene>() != nullptr; });
    // Gives a start card that opens late the time to appear before its absence is checked.
    rush.runFor(2);
    EXPECT_EQ(rush.find<BoosterStrip>(), nullptr);
}

TEST(TimeRush, PaysOnlyWhenTheLowestRowReachesAHigherStage) {
    Rush<EndlessSceneTime> rush;
    auto& board = dynamic_cast<BubbleBoard&>(*rush.scene.getBoard());
    // Drops every occupied cell from `row` down to the last row, then lets the board settle for
    // eight seconds. After cutFrom(17) nothing lower than row 16 is left of the old layout.
    const auto cutFrom = [&](int row) {
        const Grid& grid = board.getGameBoard();
        for (const RowCol cell : grid.list({row, grid.getRowCount(), 1, grid.getMaxCol()}, Cells::Occupied))
            board.addToMyDropTable(cell, DOWN);
        board.updateState();
        rush.runFor(8);
    };
    for (const int row : {19, 20}) {  // The board scrolls within the first stage, which a new one tops.
        cutFrom(row);
        EXPECT_EQ(rush.scene.getEndlessLevel(), 1);
        EXPECT_THAT(rush.scene.getRewardTable(), testing::IsEmpty());
    }
    // The cut that reaches a higher stage: the level goes to 2 and a single reward is paid, where
    // the two cuts before gave neither.
    cutFrom(17);
    EXPECT_EQ(rush.scene.getEndlessLevel(), 2);
    // From the tier of the stage that was left.
    EXPECT_THAT(rush.scene.getRewardTable(),
                ElementsAre(FieldsAre(Goods::COIN, testing::AllOf(testing::Ge(1), testing::Le(5)))));
}

TEST(BossRush, OnlyTheFirstChestTouchedPaysAndTheNextLevelAddsItsTime) {
    Rush<EndlessSceneBoss> rush;
    rush.leaveSeconds(0.1);
    rush.runFor(0.3);  // The boss falls as the time runs out.
    ASSERT_TRUE(rush.timer().isTimeUsedUp());
    // The goal is reached when the time is already used up; the win must still count and bring the
    // chests, not the losing card.
    rush.timer().setTarget(true);
    Node& card = rush.waitFor<TreasurePopUp>();
    const double timeLeft = rush.timer().getCurrentTime();
    rush.runFor(1.5);
    // The back key must not close the card, since the chests are looked up in it next.
    rush.backKey();
    const std::vector<Treasure*> chests = findAll<Treasure>(card);
    const Reward won = chests[2]->getReward();
    const int before = playerData().getAmount(won.name);
    // The same chest twice and then another one. A second payment would show in the amount if it
    // were of the same goods, and in the reward table below in any case.
    for (const int chest : {2, 2, 0}) rush.tap(*chests[chest]);
    EXPECT_EQ(playerData().getAmount(won.name), before + won.amount);
    EXPECT_THAT(rush.scene.getRewardTable(), ElementsAre(won));
    EXPECT_EQ(rush.readSavedGame(), playerData().getGameData());

    rush.runFor(2.1);
    rush.click(getActionButton(card));
    EXPECT_EQ(rush.scene.getEndlessLevel(), 2);
    // Exact, because the clock must stand still from the opening of the card until the next level
    // adds its 80 seconds.
    EXPECT_EQ(rush.timer().getCurrentTime(), timeLeft + 80);
    EXPECT_TRUE(rush.runUntil([&] { return rush.timer().isCounting(); }, 4.5));
}

TEST(BossRush, AChestHoldsOnlyWhatItsLevelOffers) {
    struct Prize {
        Goods name;
        int least, most;
    };
    using enum Goods;
    // The two coin ranges of a level never overlap, so a reward fits one row at most: at level 1,
    // 7 coins belong to the first row, 18 to the second and 12 to none.
    const std::map<int, std::vector<Prize>> offers{
        {1, {{COIN, 5, 10}, {COIN, 15, 20}, {MIAOZHUNXIAN, 1, 1}}},
        {2, {{COIN, 10, 20}, {COIN, 30, 40}, {MIAOZHUNXIAN, 1, 1}}},
        {3, {{COIN, 10, 25}, {COIN, 30, 50}, {JINZHANGYU, 1, 1}, {MIAOZHUNXIAN, 1, 1}}}};
    CardGame game;
    game.scene.holdAtlas("plist/endless.plist");
    for (const auto& [level, prizes] : offers) {
        // Collects the row number of each prize seen; at the end its size must equal the number of
        // rows, so every prize has to turn up within the twenty cards.
        std::set<std::ptrdiff_t> drawn;
        for (int card = 0; card < 20; ++card) {
            // The callback can ignore the reward, as no chest is touched here; the test only reads
            // what each one holds.
            auto& chests = game.scene.add<TreasurePopUp>({}, game.scene, level, [](Reward) {});
            for (const Treasure* chest : findAll<Treasure>(chests)) {
                const Reward reward = chest->getReward();
                const auto prize = std::ranges::find_if(prizes, [&](const Prize& row) {
                    return row.name == reward.name && reward.amount >= row.least && reward.amount <= row.most;
                });
                ASSERT_NE(prize, prizes.end()) << "level " << level << ": " << GoodsType[reward.name].Name;
                drawn.insert(prize - prizes.begin());
            }
            chests.remove();
        }
        EXPECT_EQ(drawn.size(), prizes.size()) << "level " << level;
    }
}

TEST(DuoRush, ShotsBetweenTwoWheelsAreHarmlessAndFeverCanStartAgain) {
    Rush<EndlessSceneDuo> rush;
    for (int level = 1; level <= 3; ++level) {
        // An unbroken run of bursts of this length starts fever.
        for (int burst = 0; burst < HERO_MODE_TRIGGER; ++burst) rush.timer().updateComboCount(true);
        EXPECT_TRUE(rush.runUntil([&] { return rush.scene.isHeroMode(); }, 1));
        rush.timer().setTarget(true);
        // Waits for the gap between two wheels, which the pause, the resume and the tap below are
        // aimed at.
        ASSERT_TRUE(rush.runUntil([&] { return !rush.scene.canGainTime(); }));
        rush.backKey();
        rush.runFor(1.1);
        rush.backKey();
        EXPECT_EQ(rush.scene.getEndlessLevel(), level + 1);
        rush.tap(Vec2{100, 500});
        rush.runFor(5);
    }
    // Three wheels were cleared and each pays at least one. Adding up the amounts works whether or
    // not wins of the same goods share an entry.
    int rewards = 0;
    for (const Reward& reward : rush.scene.getRewardTable()) rewards += reward.amount;
    EXPECT_GE(rewards, 3);
}

// A tenth burst that lands once the wheel is cleared starts no fever and does not start the count
// again: the next wheel's tenth burst in a row is the run's twentieth, and fever waits for a miss.
TEST(DuoRush, ATenthBurstAfterAClearedWheelStillCountsOnTheNext) {
    Rush<EndlessSceneDuo> rush;
    BubbleShooter& launcher = rush.scene.controlItem->getBubbleShooter();
    // Counts from 1, so it stops one short of the trigger and leaves the last burst to the bomb.
    for (int burst = 1; burst < HERO_MODE_TRIGGER; ++burst) rush.timer().updateComboCount(true);
    launcher.useItem(ItemType::ZHADAN);
    // The bomb has to be loaded before the tap can fire it.
    ASSERT_TRUE(rush.runUntil([&] { return rush.scene.controlItem->canShoot(); }));
    rush.tap(Vec2{240, 600});
    rush.timer().setTarget(true);  // The wheel is cleared while the bomb flies.
    // The bomb's burst is counted even though the wheel is already won, which brings the count to
    // the trigger.
    ASSERT_TRUE(rush.runUntil([&] { return rush.timer().getComboCount() == HERO_MODE_TRIGGER; }, 2));
    ASSERT_TRUE(rush.runUntil([&] { return !rush.scene.canGainTime(); }));
    rush.backKey();
    rush.runFor(1.1);
    rush.backKey();
    ASSERT_EQ(rush.scene.getEndlessLevel(), 2);
    rush.runFor(5);
    for (int burst = 0; burst < HERO_MODE_TRIGGER; ++burst) rush.timer().updateComboCount(true);
    // The count now runs from 10 to 20, past the trigger without starting at nought, so this wait
    // must run out.
    EXPECT_FALSE(rush.runUntil([&] { return rush.scene.isHeroMode(); }, 1));
    // The miss sets the count back, and the next ten bursts reach the trigger again.
    rush.timer().updateComboCount(false);
    for (int burst = 0; burst < HERO_MODE_TRIGGER; ++burst) rush.timer().updateComboCount(true);
    EXPECT_TRUE(rush.runUntil([&] { return rush.scene.isHeroMode(); }, 1));
}

TEST(DuoRush, AClearedWheelPaysOneRewardOfItsOwnTierAndTheNextBringsItsTime) {
    Rush<EndlessSceneDuo> rush;
    const int coins = playerData().getCoin();
    rush.timer().setTarget(true);
    // The remaining time can be compared exactly only once the clock has stopped, and it must be
    // read before the next level adds to it.
    ASSERT_TRUE(rush.runUntil([&] { return !rush.timer().isCounting(); }));
    const double timeLeft = rush.timer().getCurrentTime();
    ASSERT_TRUE(rush.runUntil([&] { return rush.scene.getEndlessLevel() == 2; }));
    EXPECT_EQ(rush.timer().getCurrentTime(), timeLeft + 60);
    rush.runFor(5);
    // Taken from the saved coins, so the reward must have been both paid to the player and stored.
    const int won = rush.readSavedGame()->Coin - coins;
    EXPECT_TRUE(won >= 1 && won <= 5) << won;
    EXPECT_THAT(rush.scene.getRewardTable(), ElementsAre(Reward{Goods::COIN, won}));

    // Each later wheel adds the seconds of its own level, from the third; from the thirteenth on, the last's.
    const std::vector<double> seconds{60, 65, 65, 65, 70, 70, 70, 75, 75, 75, 75};
    // The eleven entries cover levels 3 to 13: level 7, for example, reads seconds[4], which is
    // 70.
    for (int level = 3; level < 3 + std::ssize(seconds); ++level) {
        rush.timer().setTarget(true);
        ASSERT_TRUE(rush.runUntil([&] { return !rush.timer().isCounting(); }));
        const double left = rush.timer().getCurrentTime();
        ASSERT_TRUE(rush.runUntil([&] { return rush.scene.getEndlessLevel() == level; })) << level;
        EXPECT_EQ(rush.timer().getCurrentTime(), left + seconds[level - 3]) << level;
        // The clock has to be running again by the next pass, or its wait for the clock to stop
        // would end at once.
        rush.runFor(1);
    }
}

/// Beats board after board while the pause menu comes and goes and shots fly at any moment.
template <class RushScene>
void fumbleThroughWins() {
    Rush<RushScene> rush;
    Random random;
    for (int move = 0; move < 600; ++move) {
        // One move in twelve wins the board, about 50 in all, and one in three presses the back
        // key. A winning move always presses it too, so each win is interrupted at its very start.
        const int choice = random.between(1, 12);
        if (choice == 1) rush.timer().setTarget(true);
        if (choice <= 4) rush.backKey();
        // The type of `rush` depends on the template parameter, so the compiler needs the word
        // `template` to read the call as one.
        if (const auto* chests = rush.template find<TreasurePopUp>()) {
            // Odd moves touch a chest and even ones the card's button, so the button is also tried
            // before any chest is open.
            rush.tap(move % 2 ? *findAll<Treasure>(*chests).at(1) : getActionButton(*chests));
        } else if (!rush.scene.getTopPopUp()) {
            rush.tap(Vec2{random.between(20, 460), 500});
        }
        // A draw of 0 puts two moves right after each other with no step between them.
        rush.step(random.between(0, 30));
        // The offer appears when time runs out, so seeing it would mean that the rush got stuck or
        // lost its time between boards.
        ASSERT_FALSE(rush.template find<EndlessSaveMePopUp>()) << move;
    }
    EXPECT_GT(rush.scene.getEndlessLevel(), 5);
    EXPECT_EQ(rush.readSavedGame(), playerData().getGameData());
}

TEST(Rushes, GoOnWheneverTheyArePausedAndResumed) {
    fumbleThroughWins<EndlessSceneBoss>();
    fumbleThroughWins<EndlessSceneDuo>();
}

TEST(RewardBoard, FourRewardsStandInOneRowAndFiveInTwoFilledFromTheLeft) {
    // Four stand 90 apart around the middle at half size. Five stand 60 apart in rows at 40 and
    // -40, at a smaller scale, and the place at {60, -40} stays empty.
    const struct {
        std::vector<Vec2> places;
        double scale;
    } cases[] = {{{{-135, 0}, {-45, 0}, {45, 0}, {135, 0}}, 0.5},
                 {{{-60, 40}, {0, 40}, {60, 40}, {-60, -40}, {0, -40}}, 0.3}};
    for (const auto& [expected, scale] : cases) {
        TestGame game;
        // The parentheses make a list of as many equal rewards as there are expected places, so
        // only their number decides the layout.
        const auto& board = game.getScene().add<RewardBoard>({}, EndlessMode::BOSSRUSH,
                                                             RewardList(expected.size(), {Goods::COIN, 1}));
        game.runFor(2);
        std::vector<Vec2> places;
        for (const RewardItem* item : findAll<RewardItem>(board)) {
            places.push_back(item->getPosition());
            EXPECT_EQ(item->getScale(), (Vec2{scale, scale}));
        }
        EXPECT_EQ(places, expected);
    }
}

TEST(RewardBoard, AnEmptyListTellsHowItsOwnRushWinsOne) {
    const std::pair<EndlessMode, std::string> texts[] = {
        {EndlessMode::BOSSRUSH,
         "What a pity! You have not won any reward.Defeat bosses to win regards. Also, you may win Gems!"},
        {EndlessMode::TIMERUSH,
         "What a pity! You have not won any reward.Get Higher to win regards. Also, you may win Gems!"}};
    for (const auto& [mode, text] : texts) {
        TestGame game;
        const auto& board = game.getScene().add<RewardBoard>({}, mode, RewardList{});
        EXPECT_TRUE(findAll<RewardItem>(board).empty());
        EXPECT_EQ(findAll<CustomLabel>(board).at(0)->getText(), text);
    }
}

}  // namespace
}  // namespace hexwick
