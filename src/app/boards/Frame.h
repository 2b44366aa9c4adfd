// The geometry of the boards that float: a frame of 21 x 21 cells laid around one cell of a layout, and the
// edge lines at which its bubbles burst. Pure, so that tools can check a level without playing it.
#pragma once

#include <optional>

#include "app/data/LevelDataTable.h"
#include "app/play/Grid.h"

namespace hexwick::Frame {

inline constexpr int BUBBLE_BOARD_RADIUS = 10;
inline constexpr int SIZE = 2 * BUBBLE_BOARD_RADIUS + 1;

/// The cell at the origin of the batch, about which the frame turns.
inline constexpr RowCol CENTER{BUBBLE_BOARD_RADIUS + 1, BUBBLE_BOARD_RADIUS + 1};

/// An empty frame. Further rows hang below it.
Grid makeGrid(int rows = SIZE);

/// What a rudder is laid around: the first hub of the lowest row that has one.
std::optional<RowCol> getDuo(const Layout& layout);

/// What a big-boss board is laid around: the middle of all that the layout holds, halves rounded up.
RowCol getCenterBubble(const Layout& layout);

/// The cell of the layout that a frame around `center` shows in `cell`. It may lie outside the layout.
RowCol toLayoutCell(RowCol cell, RowCol center);

/// Where a frame around the layout's cell `center` starts on the screen: where that cell would hang.
Vec2 getHome(RowCol center, double screenHeight);

/// Whether a bubble centred on this screen point is on or past an edge line.
bool checkHitWall(Vec2 point, double screenHeight);

}  // namespace hexwick::Frame
