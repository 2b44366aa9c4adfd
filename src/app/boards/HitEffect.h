// The jolt of a landing: the shot recoils and the bubbles around it give way, and all swing back.
#pragma once

#include "app/model/RowCol.h"

namespace hexwick {

class Grid;

/// For the shot that has just been placed in `landing`.
void hitEffect(const Grid& grid, RowCol landing);

}  // namespace hexwick
