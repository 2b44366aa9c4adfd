// A window on a row or a column of equal cells, which a finger drags. The cells get each touch too, until
// it has moved far enough to be a drag. The mouse wheel drags too: a notch at once, finer turns as far as
// they carry the cells until the wheel rests. Placed by its lower left corner.
#pragma once

#include "engine/scene/Node.h"

namespace hexwick {

class ScrollView : public Node {
public:
    /// Appends an empty cell of the cell size, to put things in.
    Node& addCell();

protected:
    enum class Axis { LeftToRight, TopToBottom };

    ScrollView(Size size, Size cellSize, Axis axis);

    /// The finger has left after dragging the cells on by `travel` points (back, when negative).
    virtual void onDragEnded(double /*travel*/) {}

    /// Moves the cells until `target` points of them have gone by. The wheel's drag gives way to it.
    void slideTo(double target);
    int countCells() const { return static_cast<int>(content.getChildren().size()); }
    virtual double getMaxOffset() const;

private:
    bool onFingerEvent(const Touch& touch);
    bool onWheelTurn(const Wheel& wheel);
    void endWheelDrag();
    void dropWheelDrag();
    void followFinger(double travel);
    void setOffset(double value);
    double along(Vec2 vector) const;
    double alongWheel(Vec2 drag) const;

    Node& content;
    Node& finger;  ///< Lies in front of the cells, to see their touches first.
    Size cellSize;
    Axis axis;
    double offset = 0;
    double offsetAtDrag = 0;
    Vec2 touchStart;
    bool isDragging = false;
    bool isWheeling = false;  ///< The wheel's drag has not ended yet.
    ActionHandle wheelRest;   ///< Ends the wheel's drag.
};

/// A column of rows, the first at the top, that stops hard at both ends.
class ScrollList final : public ScrollView {
public:
    ScrollList(Size size, double rowHeight) : ScrollView(size, {size.width, rowHeight}, Axis::TopToBottom) {}
};

}  // namespace hexwick
