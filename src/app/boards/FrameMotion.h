// How a floating board moves: its steady turn, the pushes of shots as they die away, and its travel along
// a path. Owned by its FrameBoard.
#pragma once

#include <vector>

#include "app/data/BossData.h"
#include "app/model/Math.h"

namespace hexwick {

class FrameMotion {
public:
    explicit FrameMotion(const BossRotate& turning, const BossMove& travel = {})
        : turning(turning), travel(travel) {}

    /// A shot has struck a board whose axle is at the screen point `center`.
    void push(const Math::Flight& shot, Vec2 center);
    void setConstantRotation(double degreesPerSecond) { turning.RotateConstant = degreesPerSecond; }

    /// Turns, and answers how far the board travels in this time.
    Vec2 step(double dt);

    /// In degrees, clockwise.
    double getRotation() const { return rotation; }

private:
    double getRotationDegree(double dt);
    Vec2 moveToPoint(double dt);

    BossRotate turning;
    BossMove travel;
    double rotation = 0;
    std::vector<double> rotationTable;  ///< The degrees that each push has still to turn.
    std::size_t currentMovePoint = 0;
    double movePercentage = 0;  ///< Of the current leg, from 0 to 1.
};

}  // namespace hexwick
