// Measures levels, and writes the budgets and stars that follow from it into their sources.
#include <iostream>

#include <fmt/format.h>

#include "bake/core/Files.h"
#include "sim/commands/Commands.h"
#include "sim/headless/HeadlessGame.h"
#include "sim/measure/Tuning.h"

namespace hexwick::sim {
namespace {

/// Far from the seeds that `levels` and `curve` report on.
constexpr int TUNING_SEED = 10'000;

// Offers the level to each matching file, as nothing here says which one holds it. A file is
// written only if its text changed, so the others are left untouched on disk.
void rewriteSources(const bake::Path& folder, int level, int shots, const std::array<int, 3>& stars) {
    for (const bake::Path& file : bake::listFiles(folder, ".levels")) {
        if (!file.filename().string().starts_with("level-")) continue;
        const std::string text = bake::readFile(file);
        if (const std::string tuned = rewriteLevel(text, level, shots, stars); tuned != text) {
            bake::writeFile(file, tuned);
        }
    }
}

}  // namespace

void runTune(Arguments& arguments) {
    const auto [from, to] = arguments.takeLevels();
    const int runs = arguments.takeRuns(40);
    // The first pass is played with ample shots and stops at the goal, to show how many shots a
    // win takes.
    const Trial pattern{.seed = arguments.takeSeed(TUNING_SEED), .budget = AMPLE_BUDGET, .stopsAtGoal = true};
    const bake::Path folder = arguments.takeOption("--sources").value_or("assets/levels");
    arguments.finish();
    // Checked before the surveys, so that a wrong folder fails at once and not after all the
    // plays.
    if (bake::listFiles(folder, ".levels").empty())
        throw UsageError("there are no levels in " + folder.string());

    const HeadlessGame game;
    std::vector<Trial> trials = listTrials(from, to, pattern);
    const BothSamples ample = surveyBoth(trials, runs, std::cerr);
    std::vector<BudgetChoice> budgets;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        budgets.push_back(chooseBudget(trials[i].level, ample.careful[i], ample.casual[i]));
        // The same trials are reused with the chosen budget and are now played past the goal. Only
        // the budget and the stop change, so the second pass keeps the levels and seeds of the
        // first.
        trials[i].budget = budgets[i].shots;
        trials[i].stopsAtGoal = false;
    }
    // The stars are chosen from plays with the real budget, so this pass cannot be merged with the
    // first. `trials`, `budgets` and the samples all share one index.
    const BothSamples real = surveyBoth(trials, runs, std::cerr);
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const std::array<int, 3> stars = chooseStars(real.careful[i], real.casual[i]);
        rewriteSources(folder, trials[i].level, budgets[i].shots, stars);
        // A complaint is only printed. The level's budget and stars have been written all the
        // same.
        fmt::print("level {}: shots {}, stars {}{}{}\n", trials[i].level, budgets[i].shots,
                   fmt::join(stars, " "), budgets[i].complaint.empty() ? "" : "; REDESIGN, ",
                   budgets[i].complaint);
    }
}

}  // namespace hexwick::sim
