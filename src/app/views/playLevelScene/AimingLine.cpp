/*
 * Lays a fixed set of dots along the shot's path at equal spacing and hides those past the reach.
 * The reach is probed anew on each change of direction, and on each frame while the line is
 * visible, so that it keeps up with a changing board.
 */
#include "app/views/playLevelScene/AimingLine.h"

#include <string>

#include "app/boards/BubbleBoard.h"
#include "app/views/playLevelScene/HudScene.h"
#include "app/views/playLevelScene/ShotPath.h"
#include "engine/render/FrameCache.h"

namespace hexwick {
namespace {

constexpr int MAX_POINT_DISTANCE = 30;
constexpr int POINT_MOVE_SPEED = 2;  // Points a frame.
constexpr int MAX_DETECT_STEP = 150;
constexpr int PROBES_BEYOND_WALL = 3;
constexpr int ITEM_DOT = BUBBLE_TOTAL_TYPE + 1;

}  // namespace

AimingLine::AimingLine(HudScene& scene) : scene(scene) {
    for (Handle<Sprite>& dot : pointTable) dot = add<Sprite>();
    disableAimingLine();
}

void AimingLine::enableAimingLine(BubbleTypeCode pointType) {
    const int number = Level::getNormalBubbleIndex(pointType).value_or(ITEM_DOT);
    const SpriteFrame frame = engine().frames().get("miaozhun_" + std::to_string(number) + ".png");
    for (Sprite* dot : pointTable) dot->setFrame(frame);
    setVisible(true);
}

void AimingLine::setDestination(Vec2 aimedAt) {
    direction = aimedAt;
    onMove();
}

void AimingLine::updatePoints() {
    // Runs 0, 2 and so on to 30, then back to 0. At 30 each dot stands where the next one stood at
    // 0, so the dots seem to flow on without a jump.
    currentPosition = currentPosition < MAX_POINT_DISTANCE ? currentPosition + POINT_MOVE_SPEED : 0;
    if (isVisible()) onMove();
}

void AimingLine::onMove() {
    const double reach = findReach();
    int length = currentPosition;
    for (Sprite* dot : pointTable) {
        dot->setVisible(length <= reach);
        dot->setPosition(getPathPoint(direction, length));
        length += MAX_POINT_DISTANCE;
    }
}

/// Probes the points that the flight would.
double AimingLine::findReach() const {
    // With `isAim` the count cannot run out, as the loop makes at most 149 probes. Otherwise the
    // third probe at a wall uses it up, and the next one ends the line.
    int probesLeft = scene.gameConfig.isAim ? MAX_DETECT_STEP : PROBES_BEYOND_WALL;
    for (int i = 1; i < MAX_DETECT_STEP; ++i) {
        const double length = i * DETECT_STEP;
        const Vec2 unfolded = SHOOT_POSITION + direction * length;
        if (probesLeft == 0 || unfolded.y >= screenSize().height) return length;
        if (isAtWall(unfolded.x)) --probesLeft;
        if (scene.board && scene.board->detectOnHit(getPathPoint(direction, length))) return length;
    }
    return MAX_DETECT_STEP * DETECT_STEP;
}

}  // namespace hexwick
