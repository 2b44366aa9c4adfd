/*
 * Shakes the bubbles around a landing and only reads the grid: each occupied neighbour is pushed
 * away from the shot's cell, one bubble of the second ring gets half the push, and the shot
 * recoils against its speed. All of it goes through nudge, whose second move undoes the first, so
 * a bubble ends where it began.
 */
#include "app/boards/HitEffect.h"

#include "app/play/Grid.h"
#include "app/play/Piece.h"

namespace hexwick {
namespace {

constexpr double HIT_EFFECT_MOVE = 5;
constexpr double HIT_EFFECT_TIME = 0.06;

void nudge(Node& bubble, Vec2 towards, double length) {
    const Vec2 offset = towards.unitOr({}) * length;
    bubble.run(sequence(moveBy(HIT_EFFECT_TIME, offset), moveBy(HIT_EFFECT_TIME, -offset)));
}

/// The first bubble of the second ring, from straight below and round to the right, that two touching
/// neighbours pass the jolt on to.
std::optional<RowCol> getHitEffectSecondLevelTable(const Grid& grid, RowCol landing) {
    using enum Direction;
    constexpr std::array AROUND{BOTTOMLEFT, BOTTOMRIGHT, RIGHT, TOPRIGHT, TOPLEFT, LEFT, BOTTOMLEFT};
    for (std::size_t i = 0; i + 1 < AROUND.size(); ++i) {
        const RowCol first = neighbour(landing, AROUND[i]);
        const RowCol second = neighbour(landing, AROUND[i + 1]);
        // Going from first in the direction of second reaches the cell that touches both: for
        // BOTTOMLEFT and BOTTOMRIGHT, the one two rows straight below the landing.
        const RowCol beyond = neighbour(first, AROUND[i + 1]);
        if (grid.isOccupied(first) && grid.isOccupied(second) && grid.isOccupied(beyond)) return beyond;
    }
    return std::nullopt;
}

}  // namespace

void hitEffect(const Grid& grid, RowCol landing) {
    const auto pushAway = [&](RowCol cell, double length) {
        nudge(*grid[cell].bubble, grid.getCenter(cell) - grid.getCenter(landing), length);
    };
    for (const RowCol cell : grid.getAroundTableOne(landing, Cells::Occupied))
        pushAway(cell, HIT_EFFECT_MOVE);
    if (const auto cell = getHitEffectSecondLevelTable(grid, landing)) pushAway(*cell, HIT_EFFECT_MOVE / 2);
    Piece& shot = *grid[landing].bubble;
    nudge(shot, -shot.getSpeed(), HIT_EFFECT_MOVE);
}

}  // namespace hexwick
