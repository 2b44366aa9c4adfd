// Has both players play every level, draws their win rates, and prints the figures that the levels are held
// to.
#include <algorithm>
#include <iostream>
#include <span>

#include <fmt/core.h>

#include "bake/core/Files.h"
#include "sim/commands/Commands.h"
#include "sim/headless/HeadlessGame.h"
#include "sim/measure/CurvePicture.h"
#include "sim/measure/Tuning.h"

namespace hexwick::sim {
namespace {

// Joins the plays themselves, so a win rate of the whole weighs each play alike, instead of
// averaging the rates of the levels.
Sample pool(std::span<const Sample> samples) {
    std::vector<TrialResult> results;
    for (const Sample& sample : samples) std::ranges::copy(sample.getResults(), std::back_inserter(results));
    return Sample(std::move(results));
}

// The samples must be in the order of the levels and start at level 1, because the place in the
// span stands for the level: index 0 is level 1. Hence the - 1 where the late levels begin and the
// + 1 for the hardest. There must be enough samples to reach both bounds.
void printPlayer(const char* name, std::span<const Sample> samples) {
    const Sample all = pool(samples);
    // Of levels that are equally hard, the first is named.
    const auto hardest = std::ranges::min_element(samples, {}, &Sample::getWinRate);
    const auto percentOf = [](std::span<const Sample> part) { return 100 * pool(part).getWinRate(); };
    const auto percentWith = [&](int stars) {
        // A player without a win would divide by zero; the 1 makes the shares 0%.
        return 100.0 * all.countWins(stars) / std::max(1, all.countWins());
    };
    fmt::print(
        "The {} player wins {:.0f}% of all plays, {:.0f}% up to level {}, {:.0f}% from level {}, "
        "and at worst {:.0f}%, on level {}.\n",
        name, percentOf(samples), percentOf(samples.first(LAST_GENTLE_LEVEL)), LAST_GENTLE_LEVEL,
        percentOf(samples.subspan(FIRST_LATE_LEVEL - 1)), FIRST_LATE_LEVEL, 100 * hardest->getWinRate(),
        hardest - samples.begin() + 1);
    fmt::print("Of its wins {:.1f}% earn a star, {:.0f}% two or more, and {:.0f}% three.\n", percentWith(1),
               percentWith(2), percentWith(3));
}

}  // namespace

void runCurve(Arguments& arguments) {
    const std::string file = arguments.takeWord("the picture's file");
    const int runs = arguments.takeRuns(20);
    const Trial pattern{.seed = arguments.takeSeed(1)};
    arguments.finish();

    const HeadlessGame game;
    // The survey is given std::cerr, while the figures below go to the standard output.
    const BothSamples samples = surveyBoth(listTrials(1, LEVEL_MAX, pattern), runs, std::cerr);
    bake::writeFile(std::filesystem::absolute(file), drawCurve(samples));
    printPlayer("careful", samples.careful);
    printPlayer("casual", samples.casual);
}

}  // namespace hexwick::sim
