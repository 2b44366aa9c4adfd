// The rules of a touch on any button: it sounds as it lands, and it counts as a click if the finger is lifted
// without ever having left the rectangle that the button had then.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace hexwick {

class ButtonTouch {
public:
    enum class Outcome { Nothing, Cancel, Click };

    void begin(const Rect& touchRect);

    /// Takes a move or an end. A touch has at most one outcome that isn't Nothing.
    Outcome follow(const Touch& touch);

private:
    Rect boundingBox;
    bool isHeld = false;
};

}  // namespace hexwick
