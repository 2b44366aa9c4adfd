#include "bake/levels/EdgeLines.h"

#include "app/boards/Frame.h"
#include "bake/levels/Figures.h"

namespace hexwick::bake::levels {
namespace {

/// A bubble that circles the pivot comes nearest to each line straight above, below or beside it.
std::vector<Vec2> listExtremes(Vec2 offset, bool isTurning) {
    if (!isTurning) return {offset};
    const double radius = distance({}, offset);
    return {{radius, 0}, {-radius, 0}, {0, radius}, {0, -radius}};
}

void checkPoseOn(double screenHeight, const Grid& grid, RowCol pivot, Vec2 shift, bool isTurning) {
    const Vec2 position = Frame::getHome(pivot, screenHeight) + shift;
    for (const RowCol cell : grid.list(Cells::Occupied)) {
        for (const Vec2 offset : listExtremes(grid.getCenter(cell) - grid.getCenter(pivot), isTurning)) {
            if (Frame::checkHitWall(position + offset, screenHeight))
                refuseCell(cell, "touches an edge line");
        }
    }
}

/// A board hangs as far below the top of a short screen as of a tall one, but the bottom line stays put.
void checkPose(const Grid& grid, RowCol pivot, Vec2 shift, bool isTurning) {
    for (const double height : {MIN_SCREEN_HEIGHT, MAX_SCREEN_HEIGHT})
        checkPoseOn(height, grid, pivot, shift, isTurning);
}

}  // namespace

void checkWheelClearsEdges(const Grid& grid, RowCol hub) {
    checkPose(grid, hub, {}, true);
}

// The legs of a path are straight, so a board that is clear at their ends is clear all the way.
void checkBossClearsEdges(const Grid& grid, RowCol middle, const BossDataRow& fight) {
    Vec2 shift;
    checkPose(grid, middle, shift, fight.RotateTable.RotateFlag);
    if (!fight.MoveTable.MoveFlag) return;
    for (const Vec2 leg : fight.MoveTable.MovePath) {
        shift = shift + leg;
        checkPose(grid, middle, shift, fight.RotateTable.RotateFlag);
    }
}

}  // namespace hexwick::bake::levels
