/*
 * Maps a layout onto a frame and the frame onto the screen. A board chooses its centre cell first;
 * the same cell must then be used both to read the layout and to find the starting point, or the
 * bubbles would appear displaced.
 */
#include "app/boards/Frame.h"

#include "app/play/PlayBoard.h"

namespace hexwick::Frame {

Grid makeGrid(int rows) {
    return Grid(rows, SIZE, Vec2{-CELL_PITCH, ONE_ROW_HEIGHT} * BUBBLE_BOARD_RADIUS);
}

std::optional<RowCol> getDuo(const Layout& layout) {
    for (int row = BUBBLE_MAX_ROW; row >= 1; --row) {
        for (int col = 1; col <= BUBBLE_MAX_COL; ++col) {
            if (layout.at(row, col) == Level::BUBBLE_SPE_DUO) return RowCol{row, col};
        }
    }
    return std::nullopt;
}

RowCol getCenterBubble(const Layout& layout) {
    CellBox box;
    for (int row = 1; row <= BUBBLE_MAX_ROW; ++row) {
        for (int col = 1; col <= BUBBLE_MAX_COL; ++col) {
            if (layout.at(row, col) != Level::BUBBLE_NULL) box.include({row, col});
        }
    }
    // Adding 1 before halving rounds up: rows 3 to 6 give (3 + 6 + 1) / 2 = 5.
    return {(box.firstRow + box.lastRow + 1) / 2, (box.firstCol + box.lastCol + 1) / 2};
}

RowCol toLayoutCell(RowCol cell, RowCol center) {
    // Sideways distance is counted in half cells, since even rows sit half a cell to the right.
    // From the centre (11, 11), cell (12, 11) is +1 and (12, 10) is -1. This keeps the shape
    // intact when the layout's centre lies in an even row.
    const int halves = 2 * (cell.col - CENTER.col) + (isOddRow(cell.row) ? 0 : 1);
    return offsetCell(center, cell.row - CENTER.row, halves);
}

Vec2 getHome(RowCol center, double screenHeight) {
    return Vec2{CONFIG_SCREEN_WIDTH / 2.0, getCeilingLine(screenHeight)} + Grid().getCenter(center);
}

bool checkHitWall(Vec2 point, double screenHeight) {
    return touchesSideWall(point) || point.y >= getCeilingLine(screenHeight) ||
           point.y <= BUBBLE_BOTTOM_POSITION;
}

}  // namespace hexwick::Frame
