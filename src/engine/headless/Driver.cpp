/*
 * Drives an Engine by hand in fixed steps, with a finger, wheel and back key that are played by
 * calls. Each input is posted to the engine and followed by one step, so its effects can be looked
 * at when the call returns. Time is the number of steps made, and nothing here waits for real
 * time.
 */
#include "engine/headless/Driver.h"

#include "engine/Engine.h"
#include "engine/input/Wheel.h"
#include "engine/scene/Node.h"

namespace hexwick {

void Driver::step(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the engine's step already sees the new time.
        clock.advanceOneStep();
        driven.step();
        ++steps;
    }
}

void Driver::runFor(double seconds) {
    // Rounds up to whole steps. The small deduction keeps a product that rounding left just above
    // a whole number from costing an extra step.
    step(static_cast<int>(std::ceil(seconds * STEPS_PER_SECOND - 1e-6)));
}

bool Driver::runUntil(const std::function<bool()>& isDone, double maxSeconds) {
    // The condition is asked before the limit, so one that comes true on the last step still
    // counts, and one that already holds takes no step.
    for (const double limit = getSeconds() + maxSeconds; !isDone(); step()) {
        if (getSeconds() >= limit) return false;
    }
    return true;
}

void Driver::press(Vec2 point) {
    driven.postTouch({TouchPhase::Began, point});
    step();
}

void Driver::turnWheel(Vec2 point, Vec2 turn) {
    driven.postWheel({point, turn});
    step();
}

void Driver::moveFinger(Vec2 point) {
    driven.postTouch({TouchPhase::Moved, point});
    step();
}

void Driver::release(Vec2 point) {
    driven.postTouch({TouchPhase::Ended, point});
    step();
}

void Driver::backKey() {
    driven.postBackKey();
    step();
}

void Driver::tap(Vec2 point) {
    press(point);
    release(point);
}

void Driver::tap(const Node& node) {
    tap(node.getTouchRect().center());
}

void Driver::drag(Vec2 from, Vec2 to, int moves) {
    press(from);
    // From x 0 to 100 in 10 moves the finger visits 10, 20 and so on up to 100. With the press and
    // the release that takes 12 steps.
    for (int i = 1; i <= moves; ++i) moveFinger(from + (to - from) * i / moves);
    release(to);
}

double Driver::getSeconds() const {
    // Multiplied from the count rather than summed up, so rounding errors do not pile up.
    return static_cast<double>(steps) * STEP_TIME;
}

}  // namespace hexwick
