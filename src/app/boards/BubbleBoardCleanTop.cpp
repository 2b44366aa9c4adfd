/*
 * Progress is read from the grid rather than stored: it is the number of target cells that are
 * empty at the time of asking, so a bubble that lands in one lowers it again. The pictures play no
 * part in that count. Both the laid and the flying picture take their frame from the parity of the
 * cell's column, so they match.
 */
#include "app/boards/BubbleBoardCleanTop.h"

namespace hexwick {
namespace {

constexpr double TARGET_TILT = 30;
constexpr int FLYING_TARGET_ZORDER = 1500;

const char* getTargetFrame(RowCol cell) {
    return cell.col % 2 == 1 ? "target_image_1.png" : "target_image_0.png";
}

Action flyToTopAnimation() {
    const Vec2 display{screenCenter().x, screenSize().height - 200};
    // The turn by -30 undoes the starting tilt, so the picture is upright before its second
    // flight. The whole run takes 0.3 + 0.5 + 0.3 + 0.5 + 0.8 = 2.4 seconds, then the sprite
    // removes itself.
    return sequence(wait(0.3), sineOut(moveTo(0.5, display)), rotateBy(0.3, -TARGET_TILT),
                    sineIn(moveTo(0.5, getGoalIconPosition())), wait(0.8), removeSelf());
}

}  // namespace

int BubbleBoardCleanTop::checkTarget() const {
    return gameTable.list(getTargetCells(), Cells::Empty).getLength();
}

void BubbleBoardCleanTop::initialGoal() {
    for (const RowCol cell : gameTable.list(getTargetCells(), Cells::Any)) {
        batch.add<Sprite>({.at = gameTable.getCenter(cell), .z = -1, .scale = 0.9, .rotation = TARGET_TILT},
                          getTargetFrame(cell));
    }
}

void BubbleBoardCleanTop::triggerTargetAnimation(RowCol cell) {
    // The frame loop reports popped cells of the whole board here, so those outside the top row
    // are dropped first.
    if (!getTargetCells().contains(cell)) return;
    const Placement start{.at = getScreenPosition(cell), .z = FLYING_TARGET_ZORDER, .rotation = TARGET_TILT};
    scene.getNode().add<Sprite>(start, getTargetFrame(cell)).run(flyToTopAnimation());
}

}  // namespace hexwick
