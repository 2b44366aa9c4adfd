// One event of the finger, or the mouse that stands for it.
#pragma once

#include "engine/core/Geometry.h"

namespace hexwick {

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    /// The touch is over without a release: a list took it for a drag, the game left the screen, or the
    /// node was switched off under the finger.
    Cancelled,
};

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 point;  ///< On the screen, in points.
};

}  // namespace hexwick
