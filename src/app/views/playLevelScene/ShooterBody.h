// The launcher's looks: its hull, the plates under the slots, the count of shots left, and the red warning.
// The base of BubbleShooter, which adds the shots.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace hexwick {

class CustomLabel;

class ShooterBody : public Node {
public:
    void closeRedWarning();

protected:
    static constexpr int BUBBLE_ZORDER = 10;
    static constexpr int MAX_SLOTS = 3;

    /// Unseen until `initialAnimation`.
    explicit ShooterBody(Node& sceneNode);

    /// Slots count from 0, the one that is shot next.
    static Vec2 getSlotPosition(int slot);

    /// Fades in and sparkles.
    void initialAnimation(Callback onComplete);
    /// Shows plates under `count` slots, and a lock on the third when it is not among them.
    void setUpSlots(int count);
    /// Grows from nothing in its slot.
    static void popIn(Node& node, int slot);

    void startRedWarning();

    CustomLabel& bubbleAmountLabel;

private:
    Node& sceneNode;
    std::vector<Handle<Node>> redWarning;
    int slotCount = 0;
    bool warning = false;
};

}  // namespace hexwick
