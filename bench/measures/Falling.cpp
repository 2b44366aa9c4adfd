// What a step costs while a board's worth of bubbles rains through the bumpers into the buckets.
#include "app/bubbles/Bubble.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "bench/measures/Measures.h"
#include "bench/support/BareWorld.h"
#include "bench/support/Figures.h"
#include "bench/support/Situations.h"
#include "engine/physics/PhysicsWorld.h"
#include "sim/headless/HeadlessGame.h"

namespace hexwick::bench {
namespace {

constexpr std::size_t FALLING_BUBBLES = 200;
constexpr int SECONDS = 21;

/// Replaces those that the buckets have caught, from where a board hangs.
void topUp(PhysicalWorldNode& field, Random& random) {
    while (field.countFalling() < FALLING_BUBBLES) {
        const Vec2 at{random.real(0, SCREEN_WIDTH), random.real(DESIGN_HEIGHT / 2, DESIGN_HEIGHT)};
        field.addBubbleToPhysicalWorld(Bubble::make('A'), at, std::nullopt);
    }
}

}  // namespace

// Each pair is the mean of a second's steps, so that the dear ones, which score and splash, count in full.
void measureStep() {
    sim::HeadlessGame game;
    PlayLevelScene& scene = enterFullLevel(game);
    BareWorld bare(scene.getPhysicsWorld().getBox2dWorld());
    Random random(1);
    Pairs steps;
    for (int second = 0; second < SECONDS; ++second) {
        double ours = 0;
        double theirs = 0;
        for (int step = 0; step < STEPS_PER_SECOND; ++step) {
            topUp(*scene.physicalWorldNode, random);
            bare.follow();
            theirs += millisecondsOf(Timer::Thread, [&] { bare.step(); });
            ours += millisecondsOf(Timer::Thread, [&] { game.step(); });
        }
        steps.add(ours / STEPS_PER_SECOND, theirs / STEPS_PER_SECOND);
    }
    steps.print("step_vs_physics", "step_game_ms", "step_physics_ms");
}

}  // namespace hexwick::bench
