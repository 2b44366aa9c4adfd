// Runs an Engine with no window: it makes the steps, moves the handed-in clock with them, and plays the
// finger. For tests and tools.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace hexwick {

class Engine;
class ManualClock;
class Node;

class Driver {
public:
    Driver(Engine& engine, ManualClock& clock) : driven(engine), clock(clock) {}

    void step(int count = 1);
    void runFor(double seconds);

    /// Steps until `isDone`; false when `maxSeconds` pass first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& isDone, double maxSeconds = 30);

    // Each event takes one step.
    void press(Vec2 point);
    void moveFinger(Vec2 point);
    void release(Vec2 point);
    void backKey();
    /// Turns the mouse wheel over `point` by `turn` notches: y away from the user, x to the right.
    void turnWheel(Vec2 point, Vec2 turn);

    void tap(Vec2 point);
    /// Taps the middle of a node, whatever lies in front of it.
    void tap(const Node& node);
    void drag(Vec2 from, Vec2 to, int moves = 10);

    /// Game time since the driver was made.
    double getSeconds() const;

private:
    Engine& driven;
    ManualClock& clock;
    long steps = 0;
};

}  // namespace hexwick
