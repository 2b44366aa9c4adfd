// The electric bubble. Whatever disturbs it, it fires: it leaves its cell, charges for half a second, and
// then clears the level line through it, firing the other electric bubbles there. It never falls or scores.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class PlayBoard;

class BubbleDianCi : public BubbleBase {
public:
    explicit BubbleDianCi(BubbleTypeCode code) : BubbleBase(code) {}

    void onAroundHit(PlayScene& scene, const AroundParams& shot) final;
    bool onRemove(PlayScene& scene, RemoveQueue queue) final;
    void onDrop(PlayScene& scene, DropDirection /*direction*/) final { fire(scene); }

protected:
    void fire(PlayScene& scene);

private:
    void juGuangAnimation(Node& scene);
    void shanDianAnimation(Node& scene);
    void removeOneLane(PlayScene& scene);
    RowColTable getLane(PlayBoard& board) const;
    void onFrameUpdate(double dt) final;

    Handle<Node> glow;  ///< The flash, and later the spark. It is on the scene, and follows the bubble.
};

}  // namespace hexwick
