// Moves a chapter map under the finger or the mouse wheel, lets it glide on, and stops it at its ends.
// Owned by the scene.
#pragma once

#include "app/views/levelScene/ScrollMapBase.h"

namespace hexwick {

class ScrollNode final : public Node {
public:
    /// Opens on the level just played, or else on the current one.
    ScrollNode(int index, const MapVisit& visit);

    const ScrollMapBase& getMap() const { return scrollMap; }

    /// The height on the map that the screen's bottom edge shows.
    double getOffset() const { return -scrollMap.getPosition().y; }

    bool onTouchEvent(const Touch& touch) override;
    bool onWheelEvent(const Wheel& wheel) override;
    void onFrameUpdate(double dt) override;

private:
    void setOffset(double offset);
    void moveToPosition(double moveY) { setOffset(getOffset() - moveY); }

    ScrollMapBase& scrollMap;
    double speed = 0;  ///< Of the map up the screen, in points a second.
    double touchPrevY = 0;
    bool onTouch = false;
};

}  // namespace hexwick
