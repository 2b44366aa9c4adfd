// A turn of the mouse wheel, which scrolls what a drag would scroll.
#pragma once

#include "engine/core/Geometry.h"

namespace hexwick {

struct Wheel {
    /// How far a drag goes for one notch of the wheel, in points.
    static constexpr double NOTCH_TRAVEL = 60;

    Vec2 point;  ///< Of the pointer, on the screen, in points.
    Vec2 turn;   ///< In notches: y away from the user, x to the right.

    /// The move of the finger that would scroll a view as far: turning the wheel towards you shows what
    /// lies further down, as a finger going up does.
    Vec2 drag() const { return turn * -NOTCH_TRAVEL; }
};

}  // namespace hexwick
