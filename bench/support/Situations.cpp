/*
 * Brings a headless game into the states that the measures start from. enterFever() builds on
 * enterFullLevel(), and both return a scene that is ready to be stepped. Waiting is done in game
 * time, by running the game.
 */
#include "bench/support/Situations.h"

#include <stdexcept>

#include "app/boards/BubbleBoard.h"
#include "app/data/PlayerData.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "sim/headless/HeadlessGame.h"
#include "sim/travel/Traveller.h"

namespace hexwick::bench {
namespace {

constexpr int LEVEL_WITHOUT_LESSON = 14;
constexpr int ROWS = 20;
constexpr double FEVER_BUILD_UP_TIME = 5;

/// Its goal is out of reach, so that play goes on whatever falls.
LevelDataTable makeFullLevel() {
    std::string layout;
    // Even rows hold BUBBLE_MAX_COL bubbles and odd rows one fewer, each closed by a semicolon.
    for (int row = 0; row < ROWS; ++row) layout += std::string(BUBBLE_MAX_COL - row % 2, 'A') + ';';
    return {.gameBubbleTable = Layout(layout),
            .level = LEVEL_WITHOUT_LESSON,
            .randomType = RandomType::Scattered,
            .equipBubble = 30,
            .levelTarget = BUBBLE_MAX_COL + 1,
            .starTable = {10'000, 50'000, 100'000}};
}

}  // namespace

void becomeVeteran() {
    sim::skipToLevel(LEVEL_MAX);
    playerData().setNoRate(true);
}

PlayLevelScene& enterFullLevel(sim::HeadlessGame& game) {
    auto& scene = game.show(std::make_unique<PlayLevelScene>(makeFullLevel(), BoosterTable{}));
    // Both the shooter and the touch input must be ready, or the opening would be measured along
    // with play.
    if (!game.runUntil([&] { return scene.controlItem->canShoot() && !scene.isTouchBlocked(); }))
        throw std::runtime_error("the level never began");
    PhysicalWorldNode& field = *scene.physicalWorldNode;
    while (!field.getZhangYuTable().isFull()) field.addZhangYu(ZhangYuType::JIN, false);
    return scene;
}

PlayLevelScene& enterFever(sim::HeadlessGame& game) {
    PlayLevelScene& scene = enterFullLevel(game);
    scene.startHeroMode();
    // The effects of fever need game time to build up, so the scene is returned only after it.
    game.runFor(FEVER_BUILD_UP_TIME);
    return scene;
}

}  // namespace hexwick::bench
