/*
 * Holds a frame-shaped grid whose batch is moved and turned by the motion object. The box of
 * filled cells grows as bubbles are laid or land, and it bounds both the hit test and the search
 * for bubbles at the edges.
 */
#include "app/boards/FrameBoard.h"

namespace hexwick {
namespace {

constexpr double OPENING_WAIT = 0.1;

}  // namespace

FrameBoard::FrameBoard(PlayScene& scene, FrameMotion motion) : BubbleBoard(scene), motion(std::move(motion)) {
    gameTable = Frame::makeGrid();
}

void FrameBoard::layAround(const Layout& layout, RowCol center) {
    centerPosition = Frame::getHome(center, screenSize().height);
    batch.setPosition(centerPosition);
    for (const RowCol cell : gameTable.list(Cells::Any)) {
        const RowCol source = Frame::toLayoutCell(cell, center);
        layBubble(cell, layout.at(source.row, source.col));
    }
}

double FrameBoard::initialMoveDown() {
    // There is no opening scroll to time, so a short fixed pause is returned instead.
    return OPENING_WAIT;
}

bool FrameBoard::detectOnBoard(ProbeBand band) const {
    // Columns are compared in half cells: a box over columns 5 to 8 accepts 8 to 16. One row above
    // the box is accepted as well.
    return band.row >= box.firstRow - 1 && band.row <= box.lastRow &&
           band.halfCol >= 2 * (box.firstCol - 1) && band.halfCol <= 2 * box.lastCol;
}

// A boss without its cells could never be hit. A wheel's hub is blown off like any bubble: its fall is
// its collection.
bool FrameBoard::isAnchored(RowCol cell) const {
    return Level::isBossBubble(gameTable[cell].value);
}

void FrameBoard::beforeAddBubble(const Piece& shot) {
    motion.push({shot.getPosition(), shot.getSpeed()}, centerPosition);
}

void FrameBoard::onMoveUpdate(double dt) {
    // The batch is moved and turned before the edge check, so bubbles are judged by where they
    // stand in this frame.
    batch.setPosition(batch.getPosition() + motion.step(dt));
    batch.setRotation(motion.getRotation());
    removeOutSideBubble(gameTable.list(box, Cells::Occupied),
                        [](Vec2 point) { return Frame::checkHitWall(point, screenSize().height); });
}

}  // namespace hexwick
