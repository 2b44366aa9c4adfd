// The actions that change a node.
#include <optional>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace hexwick {
namespace {

using Tick = Action::Tick;

/// How a value of a node is read and written.
template <class T>
struct Property {
    T (Node::*get)() const;
    void (Node::*set)(T);
};

constexpr Property<Vec2> POSITION{&Node::getPosition, &Node::setPosition};
constexpr Property<double> ROTATION{&Node::getRotation, &Node::setRotation};
constexpr Property<Vec2> SCALE{&Node::getScale, &Node::setScale};
constexpr Property<double> OPACITY{&Node::getOpacity, &Node::setOpacity};

/// Takes a property from where it is at first to `targetFor(that)`, keeping what others add on the way.
template <class T>
Action shift(double seconds, Property<T> property, auto targetFor) {
    struct Path {
        T start, target, lastSet, addedByOthers;
    };
    // `path` is empty until the first tick, so the start is read then, and a copy made earlier
    // finds its own. Whatever the value has changed by since `lastSet` is the work of others. On
    // the way from 0 to 100, this sets 50 at half time; if another action adds 10, the next tick
    // at 0.6 sets 60 + 10 = 70.
    return tween(seconds, [=, path = std::optional<Path>()](Node& node, double progress) mutable {
        const T now = (node.*property.get)();
        if (!path) path = Path{now, targetFor(now), now, T{}};
        path->addedByOthers += now - path->lastSet;
        // The target is taken as it is at the end, since the sum could miss it by a rounding
        // error.
        const T own = progress == 1 ? path->target : path->start + (path->target - path->start) * progress;
        path->lastSet = own + path->addedByOthers;
        (node.*property.set)(path->lastSet);
    });
}

/// Takes a property from where it is at first to `targetFor(that)`, whatever others do to it.
template <class T>
Action blend(double seconds, Property<T> property, auto targetFor) {
    // Each tick is worked out from `start` alone, so a change made by others lasts only until the
    // next one. From 200 to 0, a progress of 0.25 gives 150.
    return tween(seconds, [=, start = std::optional<T>()](Node& node, double progress) mutable {
        if (!start) start = (node.*property.get)();
        (node.*property.set)(*start * (1 - progress) + targetFor(*start) * progress);
    });
}

}  // namespace

// The last tick passes exactly 1, which `shift` tests for, and does not divide, so a tween of 0
// seconds that ends on its first tick works too.
Action tween(double seconds, std::function<void(Node&, double)> apply) {
    return {seconds, [seconds, apply = std::move(apply)](const Tick& tick) {
                apply(tick.node, tick.isLast ? 1 : tick.time / seconds);
            }};
}

// The target is found at the first tick, so repeating an offset of 10 three times moves the node
// by 30.
Action moveBy(double seconds, Vec2 offset) {
    return shift(seconds, POSITION, [offset](Vec2 start) { return start + offset; });
}

Action moveTo(double seconds, Vec2 position) {
    return shift(seconds, POSITION, [position](Vec2) { return position; });
}

Action rotateBy(double seconds, double degrees) {
    return shift(seconds, ROTATION, [degrees](double start) { return start + degrees; });
}

// The remainder lies between -180 and 180. From 350 to 10 it is 20, so the target is 370 and the
// node does not turn back through 340 degrees.
Action rotateTo(double seconds, double degrees) {
    return shift(seconds, ROTATION,
                 [degrees](double start) { return start + std::remainder(degrees - start, 360); });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double scaleX, double scaleY) {
    return blend(seconds, SCALE, [scaleX, scaleY](Vec2) { return Vec2{scaleX, scaleY}; });
}

Action scaleBy(double seconds, double factor) {
    return blend(seconds, SCALE, [factor](Vec2 start) { return start * factor; });
}

Action fadeTo(double seconds, double opacity) {
    return blend(seconds, OPACITY, [opacity](double) { return opacity; });
}

// Starts from the opacity that the node has, not from 0, so a node that is to appear must be made
// transparent first.
Action fadeIn(double seconds) {
    return fadeTo(seconds, OPAQUE);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action show() {
    return {0, [](const Tick& tick) { tick.node.setVisible(true); }};
}

Action hide() {
    return {0, [](const Tick& tick) { tick.node.setVisible(false); }};
}

// The Scheduler keeps removed nodes until the step is over, so the tick's reference to the node
// still holds while the enclosing actions return.
Action removeSelf() {
    return {0, [](const Tick& tick) { tick.node.remove(); }};
}

}  // namespace hexwick
