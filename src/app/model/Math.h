// The plane geometry of shots and turning boards.
#pragma once

#include "engine/core/Geometry.h"

namespace hexwick::Math {

/// The points where A x + B y + C = 0.
struct Line {
    double A;
    double B;
    double C;
};

/// Where a shot is on screen, and its velocity in points a second.
struct Flight {
    Vec2 position;
    Vec2 speed;
};

/// The hypotenuse of two legs.
inline double getXieBian(double a, double b) {
    return Vec2{a, b}.length();
}

Line getLineFunction(Vec2 first, Vec2 second);
double getDistanceOfLaneAndPoint(const Line& line, Vec2 point);

/// The degrees, clockwise, by which a shot turns a board: its speed times its lever times `rotateValue`.
double getBoardRotation(const Flight& bubble, Vec2 centerPoint, double rotateValue);

/// Whether the shot passes the centre clockwise.
bool getRotationDirectionNew(const Flight& bubble, Vec2 centerPoint);

}  // namespace hexwick::Math
