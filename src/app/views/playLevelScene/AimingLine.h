// The dotted line along the path that a shot would take, up to the first bubble. Without the Guide Line
// booster it ends just after the first wall. A child of the play scene, driven by the shot control.
#pragma once

#include <array>
#include <optional>

#include "app/data/Level.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

class HudScene;

class AimingLine final : public Node {
public:
    explicit AimingLine(HudScene& scene);

    /// Shows the line in the colour of `pointType`.
    void enableAimingLine(BubbleTypeCode pointType);
    /// Turns it to a unit direction.
    void setDestination(Vec2 aimedAt);
    void disableAimingLine() { setVisible(false); }

    /// Once a frame: the dots creep on, and the line follows the board.
    void updatePoints();

private:
    static constexpr int MAX_AIM_POINT = 30;

    void onMove();
    double findReach() const;

    HudScene& scene;
    std::array<Handle<Sprite>, MAX_AIM_POINT> pointTable;
    Vec2 direction{0, 1};
    int currentPosition = 0;
};

}  // namespace hexwick
