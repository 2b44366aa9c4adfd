/*
 * Checks the arithmetic of level tuning and of the command line on made-up data, with no level
 * played. Budgets and stars are chosen from samples whose wins are spaced evenly, so the expected
 * answers can be worked out by hand. The rewriting of level text and the reading of a level range
 * are checked on short literals.
 */
#include "sim/commands/Arguments.h"
#include "sim/measure/Tuning.h"
#include "support/game/TestGame.h"

namespace hexwick::sim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A hundred wins whose needs are spread evenly over `span` shots, and whose scores rise from 10000.
Sample makeSample(int fewestShots, int span) {
    std::vector<TrialResult> results;
    for (int i = 0; i < 100; ++i) {
        // Whole-number division, so (21, 50) gives needs of 21 to 70, two wins at each.
        const int needed = fewestShots + i * span / 100;
        results.push_back({.isWon = true, .score = 10'000 + 100 * i, .shotsLeft = AMPLE_BUDGET - needed});
    }
    return Sample(results);
}

TEST(Tuning, TheBudgetPutsTheCasualPlayerOnTheCurveUnlessTheCarefulOneNeedsMore) {
    const TestGame game;
    const Sample casual = makeSample(21, 50);
    const BudgetChoice onCurve = chooseBudget(143, makeSample(15, 10), casual);
    // Of the casual wins, 2 * (shots - 20) fit the budget, hence the share. One shot moves it by
    // 0.02, so the nearest whole budget is within 0.01.
    EXPECT_NEAR((onCurve.shots - 20) / 50.0, getIntendedWinRate(143), 0.011);
    EXPECT_EQ(onCurve.complaint, "");

    const BudgetChoice raised = chooseBudget(143, makeSample(41, 20), casual);
    // The careful needs run from 41 to 60, five wins at each, so 57 shots cover 85 of the 100.
    EXPECT_GE(raised.shots, 57);
    EXPECT_THAT(raised.complaint, HasSubstr("too much luck"));

    EXPECT_THAT(chooseBudget(143, makeSample(2, 3), makeSample(3, 5)).complaint, HasSubstr("too short"));
    EXPECT_THAT(chooseBudget(143, makeSample(60, 30), makeSample(70, 30)).complaint, HasSubstr("too long"));
}

TEST(Tuning, StarsComeFromTheScoresAndAlwaysRise) {
    const auto [one, two, three] = chooseStars(makeSample(10, 10), makeSample(10, 10));
    EXPECT_LT(one, 10'000);
    EXPECT_LT(two, 15'000);
    // The scores run from 10000 to 19900, and 17500 is the one at i = 75.
    EXPECT_NEAR(three, 17'500, 100);

    const Sample hopeless({TrialResult{}});
    EXPECT_THAT(chooseStars(hopeless, hopeless), ElementsAre(100, 200, 300));
}

TEST(Tuning, RewritesTwoLinesOfOneLevel) {
    // Level 12 comes first because its line also begins with "level 1", and its idea holds the
    // word "shots" without being a shots line. The two levels have their shots and stars in
    // opposite orders, and each must keep its own.
    const std::string first = "level 12 \"A\"\nidea Few shots here\nshots 9\nstars 1 2 3\nh h\n\n";
    const std::string text = first + "level 1 \"B\"\nstars 4 5 6\nshots 100\nj j\n";
    EXPECT_EQ(rewriteLevel(text, 1, 7, {10, 20, 30}),
              first + "level 1 \"B\"\nstars 10 20 30\nshots 7\nj j\n");
    EXPECT_THAT(rewriteLevel(text, 12, 7, {10, 20, 30}), HasSubstr("here\nshots 7\nstars 10 20 30\nh h"));
    // There is no level 2, so nothing changes, though "level 12" ends in a 2.
    EXPECT_EQ(rewriteLevel(text, 2, 7, {10, 20, 30}), text);
}

TEST(Arguments, RefusesWhatIsNoRangeOfLevels) {
    // Both calls belong to the reading, and a refusal may come from either.
    const auto read = [](const std::vector<std::string>& words) {
        Arguments arguments(words);
        const LevelRange range = arguments.takeLevels();
        arguments.finish();
        return std::pair{range.from, range.to};
    };
    EXPECT_EQ(read({"--from", "150"}), std::pair(150, LEVEL_MAX));
    const std::vector<std::vector<std::string>> wrong{{"--from"},
                                                      {"--from", "0"},
                                                      {"--to", "161"},
                                                      {"--to", "3x"},
                                                      {"--from", "5", "--to", "4"},
                                                      {"--upto", "3"},
                                                      {"7"}};
    for (const auto& words : wrong) EXPECT_THROW(read(words), UsageError) << words.back();
}

}  // namespace
}  // namespace hexwick::sim
