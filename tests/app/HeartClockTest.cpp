/*
 * Checks how spent hearts come back with time, both while the game runs and while it is away or
 * closed. Each test spends hearts, lets time pass with leaveFor() or runFor(), and reads the
 * hearts and the seconds counted towards the next one. playerData() belongs to the running game,
 * so each case starts a new game to begin with full hearts and no count.
 */
#include "app/data/HeartClock.h"
#include "engine/core/Pacer.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

// A failed ASSERT leaves only this helper; the test that called it goes on.
void spendHearts(TestGame& game, int hearts) {
    for (int i = 0; i < hearts; ++i) ASSERT_TRUE(HeartClock::useHeart(playerData(), game.getClock().now()));
}

TEST(HeartClock, CreditsTheTimeSpentAway) {
    // A heart takes 1800 s. After 3 spent, 3700 s bring back two, which makes 4, and leave 100.
    // After 2 spent, the same time fills all five and the remainder is dropped. At full hearts
    // nothing is counted, and a clock that was set back by 50 s gives a count of -50.
    const struct {
        int spent, away, hearts, count;
    } cases[] = {{2, 3700, 5, 0}, {3, 3700, 4, 100},  {1, 1799, 4, 1799}, {1, 1800, 5, 0},
                 {0, 900, 5, 0},  {5, 999'999, 5, 0}, {1, -50, 4, -50}};
    for (const auto& c : cases) {
        TestGame game;
        spendHearts(game, c.spent);
        game.leaveFor(c.away);
        EXPECT_EQ(playerData().getHeart(), c.hearts) << c.spent << " spent, away for " << c.away;
        EXPECT_EQ(playerData().getHeartCountTime(), c.count) << c.spent << " spent, away for " << c.away;
    }
}

TEST(HeartClock, AHeartSpentWhileItRunsLeavesItsCountAlone) {
    TestGame game;
    spendHearts(game, 1);
    game.leaveFor(1000);
    spendHearts(game, 1);
    // The two absences add up to one period: 3 hearts become 4 and the count ends at 0. Had the
    // second spend restarted the count, there would still be 3 hearts, with 800 s counted.
    game.leaveFor(HEART_RESTORE_TIME - 1000);
    EXPECT_EQ(playerData().getHeart(), 4);
    EXPECT_EQ(playerData().getHeartCountTime(), 0);
}

// Once every heart is back, the next heart spent waits a whole period, however the last one came back.
TEST(HeartClock, FillingTheHeartsStartsTheNextPeriodAfresh) {
    // Both routes fill the hearts after 1000 s were counted: the win part way through the period,
    // the clock exactly at its end, as 1000 + 800 = 1800.
    const struct {
        const char* route;
        void (*fill)(TestGame& game);
    } cases[] = {
        {"a win gives the heart back", [](TestGame&) { playerData().addHeart(1); }},
        {"the clock brings it back while away", [](TestGame& game) { game.leaveFor(800); }},
    };
    for (const auto& [route, fill] : cases) {
        TestGame game;
        spendHearts(game, 1);
        game.leaveFor(1000);
        fill(game);
        EXPECT_EQ(playerData().getHeart(), HEART_MAX) << route;
        spendHearts(game, 1);
        game.runFor(1);
        // One second after the new spend the count is about 1. A count kept from before would show
        // about 1001.
        EXPECT_NEAR(playerData().getHeartCountTime(), 1, 0.5) << route;
    }
}

// Every stretch counts once, whether the game was away for it or running: the time played on towards a heart
// still counts after a break.
TEST(HeartClock, CountsEveryStretchOnce) {
    // In the first case 3700 s give two hearts and 100 s over, and 10 more make 110. In the
    // second, 1000 s played and 1000 s away make one heart and 200 s.
    const struct {
        const char* stretches;
        int spent;
        bool firstRunning;
        double first, second;
        int hearts;
        double counted;
    } cases[] = {
        {"away, then away again", 3, false, 3700, 10, 4, 110},
        {"running, then away", 2, true, 1000, 1000, 4, 200},
    };
    for (const auto& c : cases) {
        TestGame game;
        spendHearts(game, c.spent);
        if (c.firstRunning)
            game.runFor(c.first);
        else
            game.leaveFor(c.first);
        game.leaveFor(c.second);
        EXPECT_EQ(playerData().getHeart(), c.hearts) << c.stretches;
        EXPECT_EQ(playerData().getHeartCountTime(), c.counted) << c.stretches;
    }
}

TEST(HeartClock, RunsOnWhileTheGameIsClosed) {
    sim::GameOptions later;
    {
        TestGame game;
        spendHearts(game, 5);
        // With no hearts left, a spend is refused.
        EXPECT_FALSE(HeartClock::useHeart(playerData(), game.getClock().now()));
        game.getEngine().notify(LifeCycle::Background);
        // Two whole periods and 30 s later: two hearts from none, and 30 s towards the third.
        later = {.startTime = game.getClock().now() + 2 * HEART_RESTORE_TIME + 30,
                 .storage = game.getStorage()};
    }
    TestGame game(later);
    EXPECT_EQ(playerData().getHeart(), 2);
    EXPECT_EQ(playerData().getHeartCountTime(), 30);
}

TEST(HeartClock, TicksAHeartOnceItsCountIsPastThePeriod) {
    TestGame game;
    spendHearts(game, 2);
    // Leaves the count at 1798. The 2.5 s that follow bring it to 1800, which isn't yet past the
    // period, so there are still 3 hearts. The next second makes 1801, which gives the heart and
    // keeps a count of 1. Time spent away, by contrast, earns a heart at exactly 1800.
    game.leaveFor(HEART_RESTORE_TIME - 2);
    game.runFor(2.5);
    EXPECT_EQ(playerData().getHeart(), 3);
    game.runFor(1);
    EXPECT_EQ(playerData().getHeart(), 4);
    EXPECT_EQ(playerData().getHeartCountTime(), 1);
    // The saved time keeps up with each tick, so that a later absence is measured from here.
    EXPECT_EQ(playerData().getOSTime(), game.getClock().now());
}

// A frame that stalls for less than a background makes up only a few steps, but the whole time counts.
TEST(HeartClock, TicksByTheWallClockThroughStalledFrames) {
    TestGame game;
    spendHearts(game, 1);
    const std::int64_t start = game.getClock().now();
    // Eight stalls put 16 s on the clock with only a few steps run for each. A count that went by
    // steps would miss most of that and fall outside the tolerance of 1.
    for (int stall = 0; stall < 8; ++stall) {
        game.getClock().advance(2);
        game.step(Pacer::MAX_STEPS);
        game.runFor(1);
    }
    EXPECT_NEAR(playerData().getHeartCountTime(), static_cast<double>(game.getClock().now() - start), 1);
}

}  // namespace
}  // namespace hexwick
