// A real play scene on a small layout, past its opening, and the finger that plays it.
#pragma once

#include <algorithm>

#include "CardFixture.h"
#include "app/boards/BubbleBoard.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/ScoreBase.h"

namespace hexwick {

/// A level that has no lesson and allows fever time.
inline LevelDataTable makeLevel(std::string layout, int shots, int target = 11) {
    std::ranges::replace(layout, '.', Level::BUBBLE_NULL);
    return {.gameBubbleTable = Layout(layout),
            .level = 14,
            .equipBubble = shots,
            .levelTarget = target,
            .starTable = {10, 20, 1'000'000}};
}

struct LevelGame : TestGame {
    explicit LevelGame(const LevelDataTable& record, const BoosterTable& boosters = {},
                       const sim::GameOptions& options = {})
        : TestGame(options), scene(show(std::make_unique<PlayLevelScene>(record, boosters))) {
        EXPECT_TRUE(runUntil([this] { return scene.controlItem->canShoot() && !scene.isTouchBlocked(); }));
    }

    BubbleShooter& launcher() const { return scene.controlItem->getBubbleShooter(); }

    /// Shoots, and waits for the landing.
    void shootAt(Vec2 point) {
        ASSERT_TRUE(runUntil([this] { return scene.controlItem->canShoot(); }));
        tap(point);
        ASSERT_TRUE(
            runUntil([this] { return !scene.controlItem->getShootingBubbles().isShootingBubbles(); }));
    }

    PlayLevelScene& scene;
};

}  // namespace hexwick
