// One cell of a board. It is occupied exactly when its value is not empty, and then `bubble` lies in it.
#pragma once

#include "app/data/Level.h"
#include "engine/core/Handle.h"

namespace hexwick {

class Attachment;
class Piece;

struct GameTableCell {
    BubbleTypeCode value = Level::BUBBLE_NULL;  ///< What matching sees: the bubble's value, or its rider's.
    Handle<Piece> bubble;
    Handle<Attachment> attach;

    bool isOccupied() const { return value != Level::BUBBLE_NULL; }

    /// Whoever takes the bubble out sees to its rider.
    void clear() {
        value = Level::BUBBLE_NULL;
        bubble = nullptr;
    }
};

}  // namespace hexwick
