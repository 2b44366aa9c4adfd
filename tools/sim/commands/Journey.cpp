// The whole level mode, from no save to the last level, by touches alone.
#include <fmt/core.h>

#include "app/data/PlayerData.h"
#include "sim/commands/Commands.h"
#include "sim/travel/Traveller.h"

namespace hexwick::sim {
namespace {

constexpr int LEVELS_A_SITTING = 7;
// In game seconds, 10,800 in all, counted afresh from the start of each level.
constexpr double MOST_SECONDS_A_LEVEL = 3 * 60 * 60;

// Plays on until the saved progress names another level, however many steps that takes. The last
// level is no exception: its win must move the current level too, or the time runs out.
void winCurrentLevel(Traveller& game) {
    const int level = playerData().getCurrentLevel();
    const double limit = game.getSeconds() + MOST_SECONDS_A_LEVEL;
    for (; playerData().getCurrentLevel() == level; game.goOn()) {
        if (game.getSeconds() > limit) throw std::runtime_error(fmt::format("stuck at level {}", level));
    }
}

// Checks the save after the journey: every story must be unlocked, and every lesson of the listed
// types but the two passed over below.
void requireAllSeen() {
    const GameData& saved = playerData().getGameData();
    if (std::ranges::count(saved.StoryUnlockData, false) > 0)
        throw std::runtime_error("a story was never told");
    using enum InstructionType;
    for (const InstructionType type : {Level, PlayItem, SpeBubble, BoosterItem, Teach}) {
        for (const std::string_view key : InstructionData::getKeys(type)) {
            // A level shows one card at most, and these two come on a level that has an item's.
            if (type == SpeBubble && (key == "MUBAN" || key == "DIANCI")) continue;
            if (!playerData().getInstructionUnlockData(type, key))
                throw std::runtime_error(fmt::format("the lesson {} was never given", key));
        }
    }
}

void report(double seconds) {
    int plays = 0;
    int stars = 0;
    for (const LevelResult& result : playerData().getGameData().LevelData) {
        plays += result.winTimes + result.loseTimes;
        stars += result.star;
    }
    fmt::print("{} levels won in {} plays and {:.1f} game hours, with {} stars\n", LEVEL_MAX, plays,
               seconds / 3600, stars);
}

}  // namespace

void runJourney(Arguments& arguments) {
    GameOptions options{.run = true, .seed = arguments.takeSeed(1)};
    arguments.finish();
    double seconds = 0;
    // The level is raised by the inner loop alone and carries over between sittings: 20 levels
    // would take the sittings 1 to 7, 8 to 14 and 15 to 20.
    for (int level = 1; level <= LEVEL_MAX;) {
        Traveller game(options);
        // Each sitting starts from the options that the last one's `quit` returned, so this shows
        // that the progress outlived the restart.
        if (playerData().getCurrentLevel() != level)
            throw std::runtime_error("the restart has lost progress");
        for (int won = 0; won < LEVELS_A_SITTING && level <= LEVEL_MAX; ++won, ++level) winCurrentLevel(game);
        // Goes back one step and answers false until the title is reached.
        game.require([&] { return game.isAtTitle() || (game.goBack(), false); });
        game.requireAllAssets();
        // Each sitting has a clock of its own, so its time is added before the game quits.
        seconds += game.getSeconds();
        options = game.quit();
        fmt::print(stderr, "level {} is won\n", level - 1);
    }
    // One more start, so that the checks and the report come after a restart and not from the
    // sitting that won the last level.
    const Traveller game(options);
    requireAllSeen();
    report(seconds);
}

}  // namespace hexwick::sim
