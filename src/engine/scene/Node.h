// A thing on the screen: a place, a turn and a scale in its parent's space, children of its own, and the
// actions, per-frame callback and touch that end with it. Its parent owns it.
//
// A node's own space has its origin at the lower left corner of its size, so a node without a size has
// its origin at its position.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/input/Touch.h"
#include "engine/input/Wheel.h"

namespace hexwick {

class DrawList;

/// Which point of a node's size stands at its position.
namespace Anchor {
inline constexpr Vec2 CENTER{0.5, 0.5};
inline constexpr Vec2 LEFT{0, 0.5};
inline constexpr Vec2 RIGHT{1, 0.5};
inline constexpr Vec2 TOP{0.5, 1};
inline constexpr Vec2 BOTTOM{0.5, 0};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
}  // namespace Anchor

/// An optional point that can be written as `{x, y}`.
struct OptionalVec2 : std::optional<Vec2> {
    using optional::optional;
    constexpr OptionalVec2(Number auto x, Number auto y) : optional(Vec2{x, y}) {}
};

/// Where and how a new child starts. What is left out stays as the child's constructor set it.
struct Placement {
    OptionalVec2 at;
    int z = 0;
    OptionalVec2 anchor;
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> opacity;
};

class Node : public Tracked {
public:
    Node();
    explicit Node(Size size);
    virtual ~Node();

    // ---- The tree

    /// Makes a child: `add<Sprite>({.at = {240, 400}, .z = 10}, "#popup_bg_title.png")`.
    template <class T = Node, class... Arguments>
    T& add(const Placement& placement = {}, Arguments&&... arguments) {
        return addChild(std::make_unique<T>(std::forward<Arguments>(arguments)...), placement);
    }

    /// Takes over a child. Of two with equal z the later is in front; a negative z is behind this node.
    template <class T>
    T& addChild(std::unique_ptr<T> child, const Placement& placement = {}) {
        T& added = *child;
        adopt(std::move(child), placement);
        return added;
    }

    /// Ends this node and all under it: handles turn empty, and actions, frame callbacks and touch stop.
    /// It is safe from any callback, as the memory lasts to the end of the step; and harmless twice.
    void remove();
    void removeAllChildren();

    template <class T>
    friend std::unique_ptr<T> detach(T& node);

    Node* getParent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& getChildren() const { return children; }
    int getZ() const { return z; }
    void setZ(int value);

    /// In the scene that is being played. Actions, frame callbacks and touch wait while this is false.
    bool isRunning() const { return running; }

    /// Calls `child` on each child and `self` once between them, back to front.
    void inDrawingOrder(auto child, auto self) const {
        auto next = children.begin();
        for (; next != children.end() && (*next)->z < 0; ++next) child(**next);
        self();
        for (; next != children.end(); ++next) child(**next);
    }

    // ---- Place

    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value) { position = value; }
    double getRotation() const { return rotation; }
    void setRotation(double degreesClockwise) { rotation = degreesClockwise; }
    Vec2 getScale() const { return scale; }
    void setScale(Vec2 value) { scale = value; }
    void setScale(double value) { scale = {value, value}; }
    Size getSize() const { return size; }
    void setSize(Size value) { size = value; }
    Vec2 getAnchor() const { return anchor; }
    void setAnchor(Vec2 value) { anchor = value; }

    /// From this node's space to its parent's, and to the screen.
    Transform getTransform() const;
    Transform getWorldTransform() const;

    Vec2 convertToWorldSpace(Vec2 local) const { return getWorldTransform()(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldTransform().inverse()(world); }
    Vec2 getWorldPosition() const { return parent ? parent->convertToWorldSpace(position) : position; }

    // ---- Look

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    double getOpacity() const { return opacity; }
    void setOpacity(double zeroTo255) { opacity = zeroTo255; }
    Color getColor() const { return color; }
    void setColor(Color tint) { color = tint; }

    /// Whether the children take this node's opacity, or its colour, on top of their own. Off at first.
    void setCascadeOpacity(bool value) { cascadesOpacity = value; }
    void setCascadeColor(bool value) { cascadesColor = value; }

    /// A clipping node neither shows nor lets anyone touch what lies outside its size.
    bool isClipping() const { return clipping; }
    void setClipping(bool value) { clipping = value; }

    void drawTree(DrawList& list, const Transform& parentToWorld = {}, Color inherited = WHITE) const;

    // ---- Time

    ActionHandle run(Action action);
    /// A delayed call. Like every action it ends with the node, so it may capture `this`.
    ActionHandle after(double seconds, Callback callback);
    /// Stops the delayed calls too.
    void stopAllActions() { ++actionGeneration; }
    unsigned getActionGeneration() const { return actionGeneration; }

    /// Switches `onFrameUpdate` on and off.
    void scheduleUpdate();
    void unscheduleUpdate() { updating = false; }
    bool isUpdating() const { return updating; }
    virtual void onFrameUpdate(double /*dt*/) {}

    /// Holds this node's own actions and frame callback, not its children's.
    void setPaused(bool value) { paused = value; }
    bool isPaused() const { return paused; }

    // ---- Touch

    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool value) { touchEnabled = value; }

    /// Whether a touch that this node claims is kept from the nodes behind it. On at first.
    bool isSwallowing() const { return swallowing; }
    void setSwallowing(bool value) { swallowing = value; }

    /// Gives a node with no class of its own an `onTouchEvent`, and switches its touch on.
    void setTouchHandler(std::function<bool(const Touch&)> handler);

    /// Answering true to Began claims the touch: its moves and its end come here too. Without a handler
    /// every touch is claimed, which makes a blocker of any node whose touch is on.
    virtual bool onTouchEvent(const Touch& touch);

    /// Gives a node with no class of its own an `onWheelEvent`. It takes the wheel only when its touch is on.
    void setWheelHandler(std::function<bool(const Wheel&)> handler) { wheelHandler = std::move(handler); }

    /// Answering true takes the turn, which then goes to no node behind this one.
    virtual bool onWheelEvent(const Wheel& wheel);

    /// The screen rectangle around this node's size and its shown children.
    Rect getTouchRect() const;

protected:
    /// Draws the node itself, in its own space.
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/, Color /*tint*/) const {}

    void setRunning(bool value);
    void endTree();

private:
    void adopt(std::unique_ptr<Node> child, const Placement& placement);
    void insertByZ(std::unique_ptr<Node> child);
    std::unique_ptr<Node> takeOut(const Node& child);
    std::unique_ptr<Node> leaveParent();
    Rect boundsUnder(const Transform& toWorld) const;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;  ///< Back to front.
    std::function<bool(const Touch&)> touchHandler;
    std::function<bool(const Wheel&)> wheelHandler;
    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 anchor = Anchor::CENTER;
    Size size;
    double rotation = 0;
    double opacity = OPAQUE;
    Color color = WHITE;
    int z = 0;
    unsigned actionGeneration = 0;
    bool running = false;
    bool visible = true;
    bool cascadesOpacity = false;
    bool cascadesColor = false;
    bool clipping = false;
    bool paused = false;
    bool updating = false;
    bool isKnownToScheduler = false;
    bool touchEnabled = false;
    bool swallowing = true;
};

/// Takes `node` from its parent and hands it to the caller. Its actions go on once it is added again.
template <class T>
[[nodiscard]] std::unique_ptr<T> detach(T& node) {
    return std::unique_ptr<T>(static_cast<T*>(static_cast<Node&>(node).leaveParent().release()));
}

/// Removes the node, if there still is one.
inline void removeIfAny(Node* node) {
    if (node) node->remove();
}

/// Every node of class T under `root`, in drawing order. For tools and tests; the game keeps handles.
template <class T>
std::vector<T*> findAll(const Node& root, std::vector<T*> found = {}) {
    for (const auto& child : root.getChildren()) {
        if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        found = findAll<T>(*child, std::move(found));
    }
    return found;
}

}  // namespace hexwick
