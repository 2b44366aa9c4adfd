/*
 * Plays one rush to its game-over card in a new game and reports the wave, the score and the
 * game's seconds. playRush() passes the mode and seed along with the work, so a failure can be
 * traced to its run, and enterRush() opens the scene that the player then plays. The same seed
 * drives both the game and the player.
 */
#include "sim/measure/RushTrial.h"

#include <fmt/core.h>

#include "app/scenes/BaseEndlessTimeScene.h"
#include "app/views/endlessScene/EndlessScoreTime.h"
#include "bake/core/Files.h"
#include "sim/headless/HeadlessGame.h"
#include "sim/players/PlayThrough.h"

namespace hexwick::sim {
namespace {

/// For the last shots to land and the cards to come, once the clock has run out.
constexpr double SECONDS_FOR_END = 120;

RushResult playOnFreshSave(EndlessMode mode, std::uint64_t seed) {
    HeadlessGame game({.seed = seed});
    BaseEndlessTimeScene& scene = enterRush(game, mode);
    PlayThrough play(game, scene, Skill::Careful, seed);
    if (!play.playToResult(LONGEST_RUSH)) {
        // A rush that outlasts LONGEST_RUSH is ended by no longer shooting. The clock then has to
        // run down, so the second wait is what it still shows plus the allowance: 30 seconds left
        // give 150.
        play.stopShooting();
        if (!play.playToResult(scene.getTimer().getCurrentTime() + SECONDS_FOR_END)) {
            throw std::runtime_error("no game-over card came");
        }
    }
    return {scene.getEndlessLevel(), scene.getScore().getTally().currentScore, game.getSeconds()};
}

}  // namespace

BaseEndlessTimeScene& enterRush(HeadlessGame& game, EndlessMode mode) {
    switch (mode) {
        case EndlessMode::BOSSRUSH: game.getApp().enterEndlessSceneBoss(); break;
        case EndlessMode::TIMERUSH: game.getApp().enterEndlessSceneTime(); break;
        case EndlessMode::DUORUSH: game.getApp().enterEndlessSceneDuo(); break;
    }
    // A reference cast throws if the running scene is of another kind, so a caller never gets a
    // wrong one.
    return dynamic_cast<BaseEndlessTimeScene&>(game.getScene());
}

RushResult playRush(EndlessMode mode, std::uint64_t seed) {
    return bake::within(fmt::format("{}, seed {}", EndlessModeTable[mode].Mode, seed),
                        [&] { return playOnFreshSave(mode, seed); });
}

}  // namespace hexwick::sim
