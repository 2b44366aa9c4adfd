#include "app/boards/FrameMotion.h"

#include <cmath>
#include <utility>

namespace hexwick {
namespace {

constexpr double SENSITIVITY_UNIT = 1.0 / 60000;
/// The share of a push that is turned off in a second, at its present pace: 3 % a frame.
constexpr double ROTATE_SPEED_RATE = 0.03 * 60;
/// A push ends when a frame's share of it is fewer degrees than this.
constexpr double ROTATE_STOP = 0.1;

}  // namespace

void FrameMotion::push(const Math::Flight& shot, Vec2 center) {
    if (!turning.RotateFlag) return;
    rotationTable.push_back(Math::getBoardRotation(shot, center, turning.RotateRate * SENSITIVITY_UNIT));
}

Vec2 FrameMotion::step(double dt) {
    if (turning.RotateFlag) rotation += getRotationDegree(dt) + turning.RotateConstant * dt;
    return travel.MoveFlag ? moveToPoint(dt) : Vec2{};
}

double FrameMotion::getRotationDegree(double dt) {
    const double share = ROTATE_SPEED_RATE * dt;
    std::erase_if(rotationTable, [&](double left) { return std::abs(left * share) < ROTATE_STOP; });
    double degrees = 0;
    for (double& left : rotationTable) {
        degrees += left * share;
        left -= left * share;
    }
    return degrees;
}

// The frame that finishes a leg carries nothing over into the next.
Vec2 FrameMotion::moveToPoint(double dt) {
    const Vec2 leg = travel.MovePath[currentMovePoint];
    const double share = travel.MoveSpeed * dt / leg.length();
    if (movePercentage + share <= 1) {
        movePercentage += share;
        return leg * share;
    }
    currentMovePoint = (currentMovePoint + 1) % travel.MovePath.size();
    return leg * (1 - std::exchange(movePercentage, 0));
}

}  // namespace hexwick
