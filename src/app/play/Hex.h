// The geometry of the staggered grid, whatever its size: even rows stand half a cell to the right.
#pragma once

#include <array>
#include <numbers>

#include "app/model/RowCol.h"
#include "config.h"

namespace hexwick {

inline constexpr double CELL_PITCH = 2 * BUBBLE_LENGTH + BUBBLE_NODE_INTERVAL;
inline constexpr double ONE_ROW_HEIGHT = std::numbers::sqrt3 * CELL_PITCH / 2;

/// In the order in which every rule meets a cell's neighbours.
enum class Direction { TOPLEFT, TOPRIGHT, LEFT, RIGHT, BOTTOMLEFT, BOTTOMRIGHT };

inline constexpr std::array DIRECTIONS{Direction::TOPLEFT, Direction::TOPRIGHT,   Direction::LEFT,
                                       Direction::RIGHT,   Direction::BOTTOMLEFT, Direction::BOTTOMRIGHT};

constexpr bool isOddRow(int row) {
    return row % 2 != 0;
}

/// The cell `down` rows below and `halves` half cells right of `from`; both are odd or both even.
constexpr RowCol offsetCell(RowCol from, int down, int halves) {
    const auto stagger = [](int row) { return isOddRow(row) ? 0 : 1; };
    return {from.row + down, from.col + (stagger(from.row) + halves - stagger(from.row + down)) / 2};
}

/// The neighbour, which may lie outside any board.
constexpr RowCol neighbour(RowCol from, Direction direction) {
    constexpr std::array<std::array<int, 2>, 6> STEPS{{{-1, -1}, {-1, 1}, {0, -2}, {0, 2}, {1, -1}, {1, 1}}};
    const auto [down, halves] = STEPS[static_cast<std::size_t>(direction)];
    return offsetCell(from, down, halves);
}

}  // namespace hexwick
