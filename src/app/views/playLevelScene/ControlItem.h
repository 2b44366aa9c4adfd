// The player's hand: aiming and firing, the launcher, the shots in flight, and the item panel with its
// toggle. A child of the play scene, at its origin.
#pragma once

#include <optional>

#include "app/views/playLevelScene/BubbleShooter.h"
#include "app/views/playLevelScene/ShootingBubbles.h"
#include "app/views/playLevelScene/ShotPath.h"

namespace hexwick {

class ItemBoard;

class ControlItem final : public Node {
public:
    explicit ControlItem(HudScene& scene);

    BubbleShooter& getBubbleShooter() const { return bubbleShooter; }
    ShootingBubbles& getShootingBubbles() const { return shootingBubbles; }
    ItemBoard& getItemBoard() const { return itemBoard; }
    Node& getItemButton() const { return itemButton; }

    /// The launcher's swap, the panel's toggle and aiming; not the panel's buttons.
    void setAllTouchEnabled(bool enable);

    /// Whether a touch in one of the two bands would aim now.
    bool canShoot() const;

private:
    bool onTouchShooting(const Touch& touch);
    void onFrameUpdate(double dt) override;

    HudScene& scene;
    Node& touchLayer;
    BubbleShooter& bubbleShooter;
    ItemBoard& itemBoard;
    Node& itemButton;
    ShootingBubbles& shootingBubbles;
    std::optional<ShootArea> area;  ///< Where the touch now held began.
};

}  // namespace hexwick
