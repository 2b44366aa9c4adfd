// A creature in a cell that acts every turn. It never pops: whatever removes it makes it fall.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class FallingCreature : public BubbleBase {
public:
    int getZorder() const final { return CREATURE_ZORDER; }
    bool isEveryTurnBubble() const final { return true; }

    bool onRemove(PlayScene& scene, RemoveQueue /*queue*/) final {
        leaveCell(scene);
        onDrop(scene, DOWN);
        return true;
    }

protected:
    using BubbleBase::BubbleBase;
};

}  // namespace hexwick
