// The table of how a player fares on each level. The medians are those of its wins.
#include <iostream>

#include <fmt/core.h>

#include "app/data/LevelData.h"
#include "sim/commands/Commands.h"
#include "sim/headless/HeadlessGame.h"
#include "sim/measure/Survey.h"

namespace hexwick::sim {
namespace {

// Any word but the two is refused here, since the last line would read it as casual.
Skill takeSkill(Arguments& arguments) {
    const std::string name = arguments.takeOption("--player").value_or("careful");
    if (name != "careful" && name != "casual") throw UsageError("the player is careful or casual");
    return name == "careful" ? Skill::Careful : Skill::Casual;
}

void printRow(const LevelDataTable& record, const Sample& sample) {
    // A sample with no quantile to give prints as 0, so read a 0 median together with the wins
    // column.
    const auto median = [&](int TrialResult::*figure) { return sample.getQuantile(figure, 0.5).value_or(0); };
    fmt::print("{},{},{},{},{},{}\n", record.level, static_cast<int>(record.levelType), sample.countRuns(),
               sample.countWins(), median(&TrialResult::score), median(&TrialResult::shotsLeft));
}

}  // namespace

void runLevels(Arguments& arguments) {
    const auto [from, to] = arguments.takeLevels();
    const int runs = arguments.takeRuns(20);
    const Trial pattern{.skill = takeSkill(arguments), .seed = arguments.takeSeed(1)};
    arguments.finish();

    // Not stepped here. It is held so that levelData() has a game's levels to read in the loop
    // below.
    const HeadlessGame game;
    // What survey() reports along the way goes to stderr, so stdout holds nothing but the table.
    const std::vector<Sample> samples = survey(listTrials(from, to, pattern), runs, std::cerr);
    fmt::print("level,type,runs,wins,median_score,median_shots_left\n");
    // Samples are matched to levels by position alone: the first belongs to `from`, the next to
    // `from` + 1.
    int level = from;
    for (const Sample& sample : samples) printRow(levelData().getLevelTable(level++), sample);
}

}  // namespace hexwick::sim
