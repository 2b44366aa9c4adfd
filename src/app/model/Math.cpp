/*
 * Works out how far a shot turns a board from the line of its flight, that line's distance from
 * the centre and the side on which it passes.
 */
#include "app/model/Math.h"

namespace hexwick::Math {

Line getLineFunction(Vec2 first, Vec2 second) {
    const Vec2 step = second - first;
    // Upright and level lines are handled apart, since the general form divides by both steps.
    if (step.x == 0) return {1, 0, -first.x};
    if (step.y == 0) return {0, 1, -first.y};
    // From (1, 0) to (3, 4) this gives 0.5 x - 0.25 y - 0.5 = 0, which holds at both points.
    return {1 / step.x, -1 / step.y, first.y / step.y - first.x / step.x};
}

double getDistanceOfLaneAndPoint(const Line& line, Vec2 point) {
    return std::abs(line.A * point.x + line.B * point.y + line.C) / getXieBian(line.A, line.B);
}

double getBoardRotation(const Flight& bubble, Vec2 centerPoint, double rotateValue) {
    const double power = getXieBian(bubble.speed.x, bubble.speed.y);
    const double lever = getDistanceOfLaneAndPoint(
        getLineFunction(bubble.position, bubble.position + bubble.speed), centerPoint);
    const double degrees = power * lever * rotateValue;
    return getRotationDirectionNew(bubble, centerPoint) ? degrees : -degrees;
}

bool getRotationDirectionNew(const Flight& bubble, Vec2 centerPoint) {
    // The sign of the torque. Comparing slopes says the same, but goes wrong straight above the centre.
    const Vec2 arm = bubble.position - centerPoint;
    // A shot left of the centre that flies up has arm (-1, 0) and speed (0, 1): the result is -1,
    // so clockwise.
    return arm.x * bubble.speed.y - arm.y * bubble.speed.x < 0;
}

}  // namespace hexwick::Math
