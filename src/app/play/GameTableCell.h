// One cell of a board. It is occupied exactly when its value is not empty, and then `bubble` lies in it.
#pragma once

#include "app/data/Level.h"
#include "engine/core/Handle.h"

namespace hexwick {

class Attachment;
class Piece;

struct GameTableCell {
    BubbleTypeCode value = Level::EMPTY;  ///< What matching sees: the bubble's value, or its rider's.
    Handle<Piece> bubble;
    Handle<Attachment> attach;

    bool isOccupied() const { return value != Level::EMPTY; }

    /// Whoever takes the bubble out sees to its rider.
    void clear() {
        value = Level::EMPTY;
        bubble = nullptr;
    }
};

}  // namespace hexwick
