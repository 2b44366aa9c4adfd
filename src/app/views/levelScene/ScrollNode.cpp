#include "app/views/levelScene/ScrollNode.h"

#include "app/data/PlayerData.h"
#include "app/views/levelScene/Chapter.h"
#include "app/views/levelScene/ScrollMap.h"
#include "engine/Engine.h"

namespace hexwick {
namespace {

constexpr double MOVES_PER_SECOND = 60;
constexpr double SPEED_LIMITATION = 6000;

// What one frame takes off the speed, and what it adds while the map springs back.
constexpr double SPEED_FICTION = 200;
constexpr double ACCELERATE = 100;

}  // namespace

ScrollNode::ScrollNode(int index, const MapVisit& visit)
    : scrollMap(addChild(ScrollMap::make(index, visit))) {
    const int level = std::min(visit.params.preLevel.value_or(playerData().getCurrentLevel()), OPEN_LEVEL);
    setOffset(scrollMap.getChapter().getLevelPosition(level).y - screenCenter().y);
    setTouchEnabled(true);
    scheduleUpdate();
}

void ScrollNode::setOffset(double offset) {
    const double bgMax = scrollMap.getChapter().height - screenSize().height;
    if (offset <= 0 || offset >= bgMax) speed = 0;
    scrollMap.setPosition({0, -std::clamp(offset, 0.0, bgMax)});
}

bool ScrollNode::onTouchEvent(const Touch& touch) {
    const double moveY = touch.point.y - std::exchange(touchPrevY, touch.point.y);
    onTouch = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    if (touch.phase == TouchPhase::Began) {
        speed = 0;
        return true;
    }
    if (onTouch) speed = std::clamp(moveY * MOVES_PER_SECOND, -SPEED_LIMITATION, SPEED_LIMITATION);
    moveToPosition(moveY);
    return true;
}

// A notch moves the map as a slow drag of its length would, which leaves it no speed to glide on.
bool ScrollNode::onWheelEvent(const Wheel& wheel) {
    if (!onTouch) {
        speed = 0;
        moveToPosition(wheel.drag().y);
    }
    return true;
}

void ScrollNode::onFrameUpdate(double dt) {
    if (onTouch) return;
    if (speed != 0) moveToPosition(speed * dt);
    if (getOffset() > scrollMap.getChapter().positionLimitation) {
        speed += ACCELERATE;
    } else {
        speed -= std::clamp(speed, -SPEED_FICTION, SPEED_FICTION);
    }
}

}  // namespace hexwick
