// The geometry of aiming and of a shot's path, in screen points.
#pragma once

#include <optional>

#include "config.h"
#include "engine/core/Geometry.h"

namespace hexwick {

inline constexpr Vec2 SHOOT_POSITION{240, 235};
inline constexpr double SHOT_SPEED = 800;
inline constexpr double LEFT_WALL = BUBBLE_LENGTH + WALL_RANGE;
inline constexpr double RIGHT_WALL = CONFIG_SCREEN_WIDTH - LEFT_WALL;

/// A touch above the launcher aims at the finger; one below it aims away from the finger.
enum class ShootArea { TOP, BOTTOM };

std::optional<ShootArea> inShootArea(Vec2 touch, double screenHeight);

/// The unit direction that a touch in `area` aims in.
Vec2 getAimDirection(Vec2 touch, ShootArea area);

constexpr bool isAtWall(double x) {
    return x <= LEFT_WALL || x >= RIGHT_WALL;
}

/// For an `x` at or beyond a side wall: its mirror image in that wall.
constexpr double mirrorAtWall(double x) {
    return 2 * (x <= LEFT_WALL ? LEFT_WALL : RIGHT_WALL) - x;
}

/// The point `length` along the path, which is mirrored at the side walls as often as it needs.
Vec2 getPathPoint(Vec2 direction, double length);

}  // namespace hexwick
