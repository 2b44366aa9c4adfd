/*
 * Turns touches into aiming directions and lengths into points on a path that bounces between the
 * side walls.
 */
#include "app/views/playLevelScene/ShotPath.h"

namespace hexwick {
namespace {

constexpr double TOP_BAND_START = 270;
constexpr Rect BOTTOM_BAND{0, 80, CONFIG_SCREEN_WIDTH, 120};

}  // namespace

std::optional<ShootArea> inShootArea(Vec2 touch, double screenHeight) {
    const Rect topBand{0, TOP_BAND_START, CONFIG_SCREEN_WIDTH,
                       screenHeight - BUBBLE_TOP_POSITION_OFF - TOP_BAND_START};
    if (topBand.contains(touch)) return ShootArea::TOP;
    if (BOTTOM_BAND.contains(touch)) return ShootArea::BOTTOM;
    return std::nullopt;
}

Vec2 getAimDirection(Vec2 touch, ShootArea area) {
    // Below the launcher the vector is reversed: a touch at (240, 100) gives (0, 135), straight
    // up. A touch on the shoot point itself also aims straight up.
    return (area == ShootArea::TOP ? touch - SHOOT_POSITION : SHOOT_POSITION - touch).unitOr({0, 1});
}

Vec2 getPathPoint(Vec2 direction, double length) {
    // The point is first taken on an endless straight line, then folded back at the walls until it
    // lies between them.
    Vec2 point = SHOOT_POSITION + direction * length;
    while (point.x < LEFT_WALL || point.x > RIGHT_WALL) point.x = mirrorAtWall(point.x);
    return point;
}

}  // namespace hexwick
