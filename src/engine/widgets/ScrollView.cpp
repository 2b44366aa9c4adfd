#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/TouchRouter.h"

namespace hexwick {
namespace {

constexpr double DRAG_THRESHOLD = 12;
constexpr double SLIDE_TIME = 0.3;
constexpr double WHEEL_REST = 0.15;  ///< A wheel still for this long has ended its drag.

}  // namespace

ScrollView::ScrollView(Size size, Size cellSize, Axis axis)
    : Node(size),
      content(add()),
      finger(add<Node>({.z = 1, .anchor = Anchor::BOTTOM_LEFT}, size)),
      cellSize(cellSize),
      axis(axis) {
    setAnchor(Anchor::BOTTOM_LEFT);
    setClipping(true);
    finger.setSwallowing(false);
    finger.setTouchHandler([this](const Touch& touch) { return onFingerEvent(touch); });
    finger.setWheelHandler([this](const Wheel& wheel) { return onWheelTurn(wheel); });
}

Node& ScrollView::addCell() {
    const Vec2 corner = axis == Axis::LeftToRight
                            ? Vec2{countCells() * cellSize.width, getSize().height}
                            : Vec2{0, getSize().height - countCells() * cellSize.height};
    return content.add<Node>({.at = corner, .anchor = Anchor::TOP_LEFT}, cellSize);
}

/// How far a move of the finger carries the cells on.
double ScrollView::along(Vec2 vector) const {
    return axis == Axis::LeftToRight ? -vector.x : vector.y;
}

/// A plain wheel over a row turns it on, as it does on any desktop.
double ScrollView::alongWheel(Vec2 drag) const {
    return axis == Axis::LeftToRight && drag.x == 0 ? drag.y : along(drag);
}

double ScrollView::getMaxOffset() const {
    const double overhang = axis == Axis::LeftToRight ? countCells() * cellSize.width - getSize().width
                                                      : countCells() * cellSize.height - getSize().height;
    return std::max(overhang, 0.0);
}

void ScrollView::setOffset(double value) {
    offset = std::clamp(value, 0.0, getMaxOffset());
    content.setPosition(axis == Axis::LeftToRight ? Vec2{-offset, 0} : Vec2{0, offset});
}

void ScrollView::slideTo(double target) {
    content.stopAllActions();
    content.run(sineOut(tween(SLIDE_TIME, [this, start = offset, target](Node&, double progress) {
        setOffset(std::lerp(start, target, progress));
    })));
}

bool ScrollView::onFingerEvent(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        endWheelDrag();
        touchStart = touch.point;
        return getMaxOffset() > 0;
    }
    const double travel = along(touch.point - touchStart);
    if (touch.phase == TouchPhase::Moved) {
        followFinger(travel);
    } else if (std::exchange(isDragging, false)) {
        onDragEnded(travel);
    }
    return true;
}

// Turns that come close together are one drag of their summed length, which ends when the wheel rests: a
// trackpad's many small turns carry a strip as far as a finger would. While the finger drags, the wheel
// waits.
bool ScrollView::onWheelTurn(const Wheel& wheel) {
    if (getMaxOffset() <= 0) return false;
    if (isDragging) return true;
    if (!wheelTravel) {
        wheelTravel = 0;
        offsetAtDrag = offset;
        content.stopAllActions();
    }
    *wheelTravel += alongWheel(wheel.drag());
    setOffset(offsetAtDrag + *wheelTravel);
    wheelRest.stop();
    wheelRest = finger.after(WHEEL_REST, [this] { endWheelDrag(); });
    return true;
}

void ScrollView::endWheelDrag() {
    wheelRest.stop();
    if (const std::optional<double> travel = std::exchange(wheelTravel, std::nullopt)) onDragEnded(*travel);
}

void ScrollView::followFinger(double travel) {
    if (!isDragging) {
        if (std::abs(travel) < DRAG_THRESHOLD) return;
        isDragging = true;
        offsetAtDrag = offset;
        content.stopAllActions();
        engine().touches().capture(finger);
    }
    setOffset(offsetAtDrag + travel);
}

}  // namespace hexwick
