// Offers each touch to a scene's nodes from front to back, and sends the rest of it to those that
// claimed it. One finger plays at a time. It also hands the mouse wheel to the node that would scroll.
// Owned by the Engine.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Touch.h"
#include "engine/input/Wheel.h"

namespace hexwick {

class Node;

class TouchRouter {
public:
    void route(const Touch& touch, Node& scene);

    /// Offers the turn to the nodes that a touch beginning at its point would be offered to, front first,
    /// until one takes it. A node that would swallow that touch keeps it from those behind.
    static void turnWheel(const Wheel& wheel, Node& scene);

    /// Ends the touch in progress, if any, without a release.
    void cancel();

    /// Leaves the touch in progress to `node` alone; the other claimants see it cancelled.
    void capture(const Node& node);

    /// The nodes that a touch beginning at `point` would be offered to, front first.
    static std::vector<Handle<Node>> nodesAt(Vec2 point, Node& scene);

private:
    void begin(const Touch& touch, Node& scene);

    std::vector<Handle<Node>> claimants;
    Vec2 lastPoint;
};

}  // namespace hexwick
