// A board that floats instead of hanging: it has no ceiling and never scrolls, shots push it round, and
// whatever it carries onto an edge line bursts. The rudders and the big-boss boards are built on it.
#pragma once

#include "app/boards/BubbleBoard.h"
#include "app/boards/Frame.h"
#include "app/boards/FrameMotion.h"

namespace hexwick {

class FrameBoard : public BubbleBoard {
public:
    double initialMoveDown() override;
    std::optional<double> getTopPosition() const override { return std::nullopt; }
    std::optional<CellBox> getFrameBox() const override { return box; }

protected:
    FrameBoard(PlayScene& scene, FrameMotion motion);

    /// Lays the bubbles of `layout` so that its cell `center` is the frame's.
    void layAround(const Layout& layout, RowCol center);
    void checkBoundary(RowCol cell) { box.include(cell); }

    bool detectOnBoard(ProbeBand band) const override;
    RowColTable getTopPutTable() const override { return {}; }
    bool isAnchored(RowCol cell) const final;
    bool checkInScreen(int /*row*/) const final { return true; }
    void beforeAddBubble(const Piece& shot) override;
    void onCellFilled(RowCol cell) override { checkBoundary(cell); }
    void uniqueUpdate() override {}
    void onMoveUpdate(double dt) override;

    FrameMotion motion;
    Vec2 centerPosition;  ///< The screen point from which a shot's lever is measured.

private:
    CellBox box;
};

}  // namespace hexwick
