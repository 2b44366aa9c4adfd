/*
 * Finds the nodes under a point and decides which of them get a touch or a turn of the wheel. A
 * beginning touch is offered from front to back, and the nodes that accept it become claimants;
 * later events go to these alone until the touch ends or is cancelled. Handlers may call back into
 * the router or switch nodes off, so lists are copied or emptied before sending and nodes are
 * checked again at their turn.
 */
#include "engine/input/TouchRouter.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace hexwick {
namespace {

bool takesTouches(const Node* node) {
    return node && node->isRunning() && node->isTouchEnabled();
}

/// A claimant that has been switched off meanwhile still learns that its touch is over, so it can let go.
void send(const Touch& touch, const Handle<Node>& node) {
    if (takesTouches(node)) {
        node->onTouchEvent(touch);
    } else if (node && node->isRunning() && touch.phase != TouchPhase::Moved) {
        // The release reaches such a node as Cancelled, so it does not act on it; moves are
        // dropped.
        node->onTouchEvent({TouchPhase::Cancelled, touch.point});
    }
}

// An invisible node hides its whole subtree, and a clipping one does so outside its rectangle.
// Otherwise children are searched even when the point misses their parent, since they may reach
// beyond it. The node adds itself from within the drawing order, so it lands between the children
// drawn behind and before it.
void gatherBackToFront(Node& node, Vec2 point, std::vector<Handle<Node>>& found) {
    if (!node.isVisible()) return;
    if (node.isClipping() && !node.getTouchRect().contains(point)) return;
    node.inDrawingOrder([&](Node& child) { gatherBackToFront(child, point, found); },
                        [&] {
                            if (node.isTouchEnabled() && node.getTouchRect().contains(point)) {
                                found.emplace_back(node);
                            }
                        });
}

}  // namespace

std::vector<Handle<Node>> TouchRouter::nodesAt(Vec2 point, Node& scene) {
    std::vector<Handle<Node>> found;
    gatherBackToFront(scene, point, found);
    std::ranges::reverse(found);
    return found;
}

void TouchRouter::route(const Touch& touch, Node& scene) {
    lastPoint = touch.point;
    if (touch.phase == TouchPhase::Began) return begin(touch, scene);

    // A claimant may capture or cancel the touch, so each is looked up again when its turn comes.
    for (const Handle<Node>& node : std::vector(claimants)) {
        // A claimant that an earlier handler had dropped has been sent its Cancelled already and
        // must not get this event as well.
        if (std::ranges::count(claimants, node.get(), &Handle<Node>::get) > 0) send(touch, node);
    }
    if (touch.phase != TouchPhase::Moved) claimants.clear();
}

void TouchRouter::begin(const Touch& touch, Node& scene) {
    // A touch that begins while another is in progress ends the old one, whose claimants would
    // otherwise never hear of its end.
    cancel();
    for (const Handle<Node>& handle : nodesAt(touch.point, scene)) {
        Node* node = handle;
        if (!takesTouches(node) || !node->onTouchEvent(touch)) continue;
        claimants.push_back(handle);
        // Swallowing counts only for a node that has accepted the touch; one that declined lets it
        // through.
        if (node->isSwallowing()) return;
    }
}

void TouchRouter::turnWheel(const Wheel& wheel, Node& scene) {
    for (const Handle<Node>& handle : nodesAt(wheel.point, scene)) {
        Node* node = handle;
        if (!takesTouches(node)) continue;
        // Unlike with a touch, a swallowing node stops the turn even when it does not use it.
        if (node->onWheelEvent(wheel) || node->isSwallowing()) return;
    }
}

void TouchRouter::cancel() {
    // The list is emptied before anything is sent, so a handler that calls cancel again finds
    // nobody left to tell twice.
    for (const Handle<Node>& node : std::exchange(claimants, {}))
        send({TouchPhase::Cancelled, lastPoint}, node);
}

void TouchRouter::capture(const Node& node) {
    // The claimants that stay are put back as they are met. If `node` is not among them, the touch
    // is cancelled for everyone.
    for (const Handle<Node>& claimant : std::exchange(claimants, {})) {
        if (claimant == &node) {
            claimants.push_back(claimant);
        } else {
            send({TouchPhase::Cancelled, lastPoint}, claimant);
        }
    }
}

}  // namespace hexwick
