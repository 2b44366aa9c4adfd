#include "bake/levels/EdgeLines.h"

#include <algorithm>

#include "bake/levels/Figures.h"

namespace hexwick::bake::levels {
namespace {

constexpr double SCREEN_HEIGHT = 800;
constexpr double TOP_LINE = SCREEN_HEIGHT - BUBBLE_TOP_POSITION_OFF - BUBBLE_LENGTH;
constexpr Vec2 BOARD_POSITION{CONFIG_SCREEN_WIDTH / 2, TOP_LINE};

/// How far a point of the screen is from the nearest edge line.
double getClearance(Vec2 point) {
    return std::min({point.x - BUBBLE_LENGTH, CONFIG_SCREEN_WIDTH - BUBBLE_LENGTH - point.x, TOP_LINE - point.y,
                     point.y - BUBBLE_BOTTOM_POSITION});
}

/// With the board moved by `shift`, and turned through every angle if it has a pivot.
void checkPose(const Grid& grid, Vec2 shift, std::optional<RowCol> pivot) {
    for (const RowCol cell : grid.list(Cells::Occupied)) {
        const Vec2 centre = grid.getCenter(pivot.value_or(cell));
        if (getClearance(BOARD_POSITION + shift + centre) <= distance(centre, grid.getCenter(cell))) {
            refuseCell(cell, "touches an edge line");
        }
    }
}

RowCol findMiddle(const Grid& grid) {
    const RowColTable cells = grid.list(Cells::Occupied);
    const auto middleOf = [&](int RowCol::*axis) {
        const auto [least, most] = std::ranges::minmax(cells, {}, axis);
        return (least.*axis + most.*axis + 1) / 2;
    };
    return {middleOf(&RowCol::row), middleOf(&RowCol::col)};
}

}  // namespace

void checkWheelClearsEdges(const Grid& grid, RowCol hub) {
    checkPose(grid, {}, hub);
}

// The legs of a path are straight, so a board that is clear at their ends is clear all the way.
void checkBossClearsEdges(const Grid& grid, const BossDataRow& fight) {
    const auto pivot = fight.RotateTable.RotateFlag ? std::optional(findMiddle(grid)) : std::nullopt;
    Vec2 shift;
    checkPose(grid, shift, pivot);
    if (!fight.MoveTable.MoveFlag) return;
    for (const Vec2 leg : fight.MoveTable.MovePath) {
        shift = shift + leg;
        checkPose(grid, shift, pivot);
    }
}

}  // namespace hexwick::bake::levels
