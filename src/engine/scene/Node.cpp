/*
 * Keeps the tree of nodes: ownership, drawing order, running state and the transforms and tints
 * passed down while drawing. Children stay sorted by z, which both drawing and insertion rely on.
 * Removal first marks a subtree as gone, then unlinks it and leaves its memory to the scheduler,
 * so that code still running in a node doesn't lose it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/action/Scheduler.h"
#include "engine/render/DrawList.h"

namespace hexwick {

Node::Node() = default;

Node::Node(Size size) : size(size) {}

Node::~Node() {
    markGone();
}

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
    child->position = placement.at.value_or(child->position);
    child->anchor = placement.anchor.value_or(child->anchor);
    child->rotation = placement.rotation.value_or(child->rotation);
    child->opacity = placement.opacity.value_or(child->opacity);
    if (placement.scale) child->setScale(*placement.scale);
    // Unlike the optional fields, z is always taken over: left out, it resets the child's own to
    // 0.
    child->z = placement.z;
    child->parent = this;
    // A child added to a node that is already gone ends at once, but is still inserted, so
    // references to it stay valid as long as the parent keeps it.
    if (isGone()) {
        child->endTree();
    } else {
        child->setRunning(running);
    }
    insertByZ(std::move(child));
}

void Node::insertByZ(std::unique_ptr<Node> child) {
    // The place after all equals: a new 5 among 0, 5, 5, 8 goes just before the 8.
    const auto place = std::ranges::upper_bound(children, child->z, {}, &Node::z);
    children.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::takeOut(const Node& child) {
    // The child must be in the list, as the result of the search is used unchecked.
    const auto place = std::ranges::find(children, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> taken = std::move(*place);
    children.erase(place);
    return taken;
}

std::unique_ptr<Node> Node::leaveParent() {
    if (!parent) throw std::logic_error("a node without a parent was detached");
    // Stops the subtree while it is still whole; adopt gives it the running state of its next
    // parent.
    setRunning(false);
    return std::exchange(parent, nullptr)->takeOut(*this);
}

void Node::remove() {
    if (isGone()) return;
    // Comes before the unlinking, so handles are empty at once. A node without a parent is only
    // marked, and its owner still has to free it.
    endTree();
    if (parent) engine().scheduler().releaseLater(leaveParent());
}

void Node::removeAllChildren() {
    while (!children.empty()) {
        children.back()->endTree();
        engine().scheduler().releaseLater(children.back()->leaveParent());
    }
}

void Node::endTree() {
    markGone();
    running = false;
    for (const auto& child : children) child->endTree();
}

void Node::setRunning(bool value) {
    // A node that is gone can't be started again, even when its parent starts.
    running = value && !isGone();
    for (const auto& child : children) child->setRunning(value);
}

void Node::setZ(int value) {
    z = value;
    // Taken out and inserted anew to keep the order. Setting the same z again therefore moves the
    // node in front of its equals.
    if (parent) parent->insertByZ(parent->takeOut(*this));
}

Transform Node::getTransform() const {
    // The anchor is a fraction and becomes a point here: 0.5, 0.5 in a size of 40 by 20 is 20, 10.
    return Transform::placing(position, rotation, scale, {anchor.x * size.width, anchor.y * size.height});
}

Transform Node::getWorldTransform() const {
    return parent ? parent->getWorldTransform() * getTransform() : getTransform();
}

void Node::drawTree(DrawList& list, const Transform& parentToWorld, Color inherited) const {
    if (!visible) return;
    const Transform toWorld = parentToWorld * getTransform();
    const Color tint = color.withOpacity(opacity) * inherited;
    // Colour and opacity cascade separately; the one that doesn't is passed on as white or opaque,
    // which also cuts off what this node inherited.
    const Color passedOn = (cascadesColor ? tint : WHITE).withOpacity(cascadesOpacity ? tint.a : OPAQUE);

    const Rect outerClip = list.getClip();
    // Intersected, so a nested clip can only narrow the outer one, which is put back below for the
    // siblings still to come.
    if (clipping) list.setClip(outerClip.intersectedWith(toWorld.bound({{}, size})));
    inDrawingOrder([&](const Node& child) { child.drawTree(list, toWorld, passedOn); },
                   [&] { draw(list, toWorld, tint); });
    list.setClip(outerClip);
}

ActionHandle Node::run(Action action) {
    return engine().scheduler().start(*this, std::move(action));
}

ActionHandle Node::after(double seconds, Callback callback) {
    return run(sequence(wait(seconds), call(std::move(callback))));
}

void Node::scheduleUpdate() {
    updating = true;
    // Registers once in the node's life. Unscheduling only clears the flag, so switching on again
    // adds no second callback.
    if (!std::exchange(isKnownToScheduler, true)) engine().scheduler().addFrameCallback(*this);
}

void Node::setTouchHandler(std::function<bool(const Touch&)> handler) {
    touchHandler = std::move(handler);
    touchEnabled = true;
}

bool Node::onTouchEvent(const Touch& touch) {
    // On a copy, since the handler may replace itself.
    return !touchHandler || std::function(touchHandler)(touch);
}

bool Node::onWheelEvent(const Wheel& wheel) {
    return wheelHandler && std::function(wheelHandler)(wheel);
}

Rect Node::getTouchRect() const {
    return boundsUnder(getWorldTransform());
}

Rect Node::boundsUnder(const Transform& toWorld) const {
    Rect bounds = toWorld.bound({{}, size});
    if (clipping) return bounds;
    // A clipping node has returned by now, since children can't reach past it. The transform is
    // handed down, which saves walking up to the root for each child.
    for (const auto& child : children) {
        if (child->visible) bounds = bounds.unitedWith(child->boundsUnder(toWorld * child->getTransform()));
    }
    return bounds;
}

}  // namespace hexwick
