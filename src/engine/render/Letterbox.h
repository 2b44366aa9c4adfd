// Where the game's screen lies in a window of any shape: as large as fits, centred, between bars. Drawing
// and touch both go through it, so they cannot disagree.
#pragma once

#include "engine/core/Geometry.h"

namespace hexwick {

/// From screen points (y up) to the window's pixels (y down). The screen's edges fall on whole pixels.
Transform letterbox(Size screen, Size pixels);

}  // namespace hexwick
