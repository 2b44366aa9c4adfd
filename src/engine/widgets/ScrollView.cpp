#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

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
    dropWheelDrag();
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

// Turns that come close together are one drag, which ends when the wheel rests: a trackpad's many small turns
// carry a strip as far as a finger would. A turn of whole notches, as a mouse turns, ends its drag at once,
// so that a notch slides a strip on as soon as a finger's drag of its length would. Only the travel that the
// cells make counts: turns past an end are lost. While the finger drags, the wheel waits.
bool ScrollView::onWheelTurn(const Wheel& wheel) {
    if (getMaxOffset() <= 0) return false;
    if (isDragging) return true;
    if (!std::exchange(isWheeling, true)) {
        offsetAtDrag = offset;
        content.stopAllActions();
    }
    const double travel = alongWheel(wheel.drag());
    setOffset(offset + travel);
    const double notches = travel / Wheel::NOTCH_TRAVEL;
    if (notches != 0 && notches == std::round(notches)) {
        endWheelDrag();
    } else {
        wheelRest.stop();
        wheelRest = finger.after(WHEEL_REST, [this] { endWheelDrag(); });
    }
    return true;
}

void ScrollView::endWheelDrag() {
    if (!isWheeling) return;
    dropWheelDrag();
    onDragEnded(offset - offsetAtDrag);
}

/// Whatever takes the cells from the wheel decides where they rest: the wheel's drag then counts for nothing.
void ScrollView::dropWheelDrag() {
    wheelRest.stop();
    isWheeling = false;
}

void ScrollView::followFinger(double travel) {
    if (!isDragging) {
        if (std::abs(travel) < DRAG_THRESHOLD) return;
        dropWheelDrag();  // The finger takes the cells from where the wheel left them.
        isDragging = true;
        offsetAtDrag = offset;
        content.stopAllActions();
        engine().touches().capture(finger);
    }
    setOffset(offsetAtDrag + travel);
}

}  // namespace hexwick
