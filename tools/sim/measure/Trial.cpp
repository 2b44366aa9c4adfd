/*
 * Runs one trial in a headless game until a result card comes or, if the trial asks for it, the
 * goal is met. The trial's seed starts the game and also goes into the player's own seed. The test
 * for the end is at the same time the place where the play is measured, so it has side effects and
 * must run throughout the play.
 */
#include "sim/measure/Trial.h"

#include <stdexcept>

#include <fmt/core.h>

#include "app/data/LevelData.h"
#include "app/data/PlayerData.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/ScoreBase.h"
#include "app/views/popUp/WinPopUp.h"
#include "bake/core/Files.h"
#include "sim/headless/HeadlessGame.h"
#include "sim/players/PlayThrough.h"
#include "sim/travel/FallWatch.h"

namespace hexwick::sim {
namespace {

constexpr double SECONDS_FOR_OPENING_AND_END = 120;
constexpr double SECONDS_PER_SHOT = 12;

TrialResult playOnFreshSave(const Trial& trial) {
    HeadlessGame game({.seed = trial.seed});
    markLessonsSeen();
    LevelDataTable record = levelData().getLevelTable(trial.level);
    record.equipBubble = trial.budget.value_or(record.equipBubble);
    auto& scene = game.show(std::make_unique<PlayLevelScene>(record, BoosterTable{}));
    const ScoreKeeper& score = scene.getScore();

    // As long as levels lie between 1 and LEVEL_MAX, no two pairs of level and seed share a number
    // here.
    PlayThrough play(game, scene, trial.skill,
                     trial.seed * LEVEL_MAX + static_cast<std::uint64_t>(trial.level));
    const auto isCutShort = [&] { return trial.stopsAtGoal && score.isTargetComplete(); };
    double outOfShotsSeconds = 0;
    FallWatch falls;
    const auto isOver = [&] {
        // Zero stands for not yet, so only the first moment without shots is kept.
        if (!outOfShotsSeconds && scene.score->isBubbleUsedUp()) outOfShotsSeconds = game.getSeconds();
        falls.look(*scene.physicalWorldNode, game.getSeconds());
        return isCutShort() || play.findResultCard();
    };
    // The limit follows the budget really played: 30 shots allow 120 + 12 * 30 = 480 seconds.
    const double limit = SECONDS_FOR_OPENING_AND_END + SECONDS_PER_SHOT * record.equipBubble;
    if (!play.playUntil(isOver, limit)) {
        throw std::runtime_error(fmt::format("no result card after {} seconds of play", limit));
    }
    // A play that is cut short has no card to look for, so reaching the goal counts as its win.
    return {.isWon = isCutShort() || scene.find<WinPopUp>(),
            .score = score.getTally().currentScore,
            .stars = score.getTally().currentStar,
            .shotsLeft = play.getShotsLeft(),
            .seconds = game.getSeconds(),
            .outOfShotsSeconds = outOfShotsSeconds,
            .longestFall = falls.getLongest()};
}

}  // namespace

TrialResult play(const Trial& trial) {
    const char* player = trial.skill == Skill::Careful ? "careful" : "casual";
    return bake::within(fmt::format("level {}, seed {}, {} player", trial.level, trial.seed, player),
                        [&] { return playOnFreshSave(trial); });
}

}  // namespace hexwick::sim
