/*
 * Builds motions by nesting the engine's basic actions, in sequence or side by side, and returns
 * them for the caller to run. The endless ones end each round where the next begins, so they can
 * repeat without drifting.
 */
#include "app/model/Motions.h"

#include "config.h"
#include "engine/core/Random.h"

namespace hexwick {
namespace {

constexpr double WOBBLE_REST_TIME = 3;

constexpr int SHAKE_STEPS = 7;
constexpr double SHAKE_MOVE_TIME = 0.04;
constexpr double SHAKE_QUICKENING = 0.8;
constexpr double SHAKE_REACH = 5;
constexpr double SHAKE_WIDENING = 10;
constexpr double SHAKE_TILT = 2;
constexpr double SHAKE_PULSE = 0.1;

// One throw of `shake`. The three tracks run side by side and each takes `time` in all, as 1/4 +
// 1/2 + 1/4. The tilts of 2, -4 and 2 degrees add up to 0, so the node ends upright.
Action jolt(double time, double sideways, double restScale) {
    return spawn(moveBy(time, {sideways, 0}),
                 sequence(rotateBy(time / 4, SHAKE_TILT), rotateBy(time / 2, -2 * SHAKE_TILT),
                          rotateBy(time / 4, SHAKE_TILT)),
                 sequence(scaleTo(time / 4, restScale + SHAKE_PULSE),
                          scaleTo(time / 2, restScale - SHAKE_PULSE), scaleTo(time / 4, restScale)));
}

}  // namespace

Action jellyWobble() {
    return sequence(scaleTo(0.09, 0.8, 1.2), scaleTo(0.10, 1.2, 0.8), scaleTo(0.06, 0.9, 1.1),
                    scaleTo(0.07, 1.1, 0.9), scaleTo(0.06, 0.95, 1.05), scaleTo(0.07, 1.05, 0.95),
                    scaleTo(0.08, 1));
}

Action idleWobble() {
    return repeatForever(sequence(wait(WOBBLE_REST_TIME), jellyWobble()));
}

Action shake(double restScale) {
    std::vector<Action> jolts;
    double time = SHAKE_MOVE_TIME;
    for (int step = 1; step <= SHAKE_STEPS; ++step) {
        // The time shrinks before its first use: step 1 has jolts of 0.032 s with a reach of 15,
        // and step 7 has jolts of about 0.008 s with a reach of 75.
        time *= SHAKE_QUICKENING;
        const double reach = SHAKE_REACH + SHAKE_WIDENING * step;
        // The four moves add up to 0. In step 1 the node goes to 15, 0, -15 and back to 0, so the
        // steps leave no shift behind.
        for (const double sideways : {reach, -reach, -reach, reach})
            jolts.push_back(jolt(time, sideways, restScale));
    }
    return sequence(std::move(jolts));
}

Action sway(double seconds, Vec2 offset) {
    // Both moves are relative, so the node sways from wherever it stands when this starts.
    return repeatForever(sequence(moveBy(seconds, offset), moveBy(seconds, -offset)));
}

Action pulse(double seconds, double peak, double rest) {
    return repeatForever(sequence(scaleTo(seconds, peak), scaleTo(seconds, rest)));
}

Action blink(double seconds) {
    return repeatForever(sequence(fadeOut(seconds), fadeIn(seconds)));
}

Action spinAway(Random& random) {
    const Vec2 corner{random.sign() < 0 ? 10 : CONFIG_SCREEN_WIDTH - 10, 750};
    // All three run together for one second, in which 1080 degrees make three full turns.
    return spawn(moveTo(1, corner), rotateBy(1, 1080), scaleTo(1, 0.1));
}

Action stampIn(double seconds, double scale) {
    return spawn(scaleTo(seconds, scale), fadeIn(seconds));
}

}  // namespace hexwick
