// A creature that rides on the bubble of a cell: the starfish. A child of the board's batch.
#pragma once

#include "app/play/Piece.h"

namespace hexwick {

inline constexpr int ATTACH_ZORDER = 200;

class Attachment : public Sprite {
public:
    RowCol getCell() const { return cell; }
    void setCell(RowCol value) { cell = value; }

    /// The value of the cell that it sits on.
    virtual BubbleTypeCode getFakeValue() const = 0;

    /// Once, when a layout has placed it.
    virtual void initial() = 0;
    /// Once a turn, while its row is on screen.
    virtual void move() = 0;
    virtual void onAroundHit(const AroundParams& shot) = 0;
    /// The bubble under it has burst or fallen.
    virtual void removeAnimation() = 0;

protected:
    using Sprite::Sprite;

private:
    RowCol cell;
};

}  // namespace hexwick
