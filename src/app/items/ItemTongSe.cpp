/*
 * Runs the item as a timed show over the board. The touch fixes the colour and lists the centres
 * of its bubbles; two bursts follow, then the beam, which each frame moves on and hands over the
 * targets that it has passed. Each of those shakes, explodes and is removed through delayed calls,
 * while the count of unfinished targets falls. At zero the board is settled and unlocked and the
 * item goes. Delayed steps and frame updates interleave, so each step looks its bubble up again
 * before it acts.
 */
#include "app/items/ItemTongSe.h"

#include <algorithm>
#include <cmath>

#include "app/model/AnimationFrame.h"
#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr double ROTATE_ACC = 250;
constexpr double DELAY_TIME = 0.3;
constexpr double ANIMATION_TIME = 0.05;
constexpr double PAUSE = 0.2;
constexpr double BEAM_FRAME_TIME = 0.1;
// Directions lie in 0 to 360, so by this angle the beam has passed them all.
constexpr double FULL_SWEEP = 365;
constexpr int BURST_FRAMES = 9;
constexpr int EXPLOSION_FRAMES = 5;
constexpr int BEAM_ZORDER = 1300;

}  // namespace

bool ItemTongSe::onMoveBoard(PlayScene& touched, RowCol hit) {
    scene = &touched;
    board = scene->getBoard();
    scene->getShots().removeShootingBubble(*this);
    const GameTableCell& cell = board->getGameBoard()[hit];
    // The piece is looked at only once the value has proved to be a plain colour. On anything
    // else, ice included, the item goes without a score and none of the show starts.
    if (!Level::isNormalBubble(cell.value) || Level::isIceBubble(cell.bubble->getType())) {
        onRemoveAnimation(*scene, false);
        return false;
    }
    playSound(AudioSoundName::itemTongSeHit);
    setVisible(false);
    origin = board->getGameBoard().getCenter(hit);
    color = Level::getColorTint(cell.value);
    findTargets(cell.value);
    // Held for the whole show; removeSelfAnimation lets go of it once the board has settled.
    board->setFlag(BoardFlag::MOVEDOWNLOCK, true);
    board->addEffect(*this);

    playOnBoard("animation_pao", BURST_FRAMES, origin);
    whileBoardLasts(BURST_FRAMES * ANIMATION_TIME,
                    [this] { playOnBoard("animation_juguang2", BURST_FRAMES, origin).setColor(color); });
    // The beam comes at 9 * 0.05 + 0.2 = 0.65 s, a short pause after the second burst has begun.
    whileBoardLasts(BURST_FRAMES * ANIMATION_TIME + PAUSE, [this] { lineAnimation(); });
    scheduleUpdate();
    return false;
}

void ItemTongSe::whileBoardLasts(double delay, Callback step) {
    // The delay runs on the board, so it needs the handle as well: the steps use this item, which
    // may be gone before the board is.
    board->after(delay, [self = Handle<Node>(*this), step = std::move(step)] {
        if (self) step();
    });
}

void ItemTongSe::findTargets(BubbleTypeCode value) {
    const Grid& grid = board->getGameBoard();
    for (const RowCol cell : grid.list(board->getActiveBox(), Cells::Occupied)) {
        if (grid[cell].value == value) targetTable.push_back(grid.getCenter(cell));
    }
    // Each target is counted off once, either by removeTarget or by countDeparted. A second count
    // would take the number past zero, and the show would never end.
    unfinished = static_cast<int>(targetTable.size());
}

Sprite& ItemTongSe::playOnBoard(const char* name, int frames, Vec2 at) {
    return AnimationFrame::createSingleAnimation(board->getBatch(),
                                                 {.frameName = name,
                                                  .frameTable = AnimationFrame::upTo(frames),
                                                  .duration = ANIMATION_TIME,
                                                  .position = at});
}

void ItemTongSe::lineAnimation() {
    // The beam belongs to the scene and not to the batch, so it doesn't turn with the board, and
    // its place must be converted to world space. Its left end is the anchor, so that it turns
    // about the touched cell. It stays after its three frames, until the sweep removes it.
    beam = AnimationFrame::createSingleAnimation(scene->getNode(),
                                                 {.frameName = "animation_tongse_light",
                                                  .frameTable = AnimationFrame::upTo(3),
                                                  .duration = BEAM_FRAME_TIME,
                                                  .position = board->getBatch().convertToWorldSpace(origin),
                                                  .zorder = BEAM_ZORDER,
                                                  .alignType = Anchor::LEFT,
                                                  .isRemove = false});
    beam->setColor(color);
    // The sweep waits 3 * 0.1 + 0.2 = 0.5 s, until the beam has unfolded.
    after(3 * BEAM_FRAME_TIME + PAUSE, [this] { startFlag = true; });
}

void ItemTongSe::onFrameUpdate(double dt) {
    // The beam is no child of the board and would outlast it, so it is taken away here.
    if (!board) return vanish();
    // Nothing to do before the beam appears. Once the sweep has begun the updates must go on
    // without a beam, since reached targets may still be exploding.
    if (!beam && !startFlag) return;
    if (beam) beam->setPosition(board->getBatch().convertToWorldSpace(origin));
    if (beam && startFlag) sweep(dt);
    countDeparted();
    // The flag is set only when the count is zero, and lets the ending be scheduled just once,
    // though this runs every frame.
    if (unfinished == 0 && !std::exchange(removeFlag, true))
        whileBoardLasts(PAUSE, [this] { removeSelfAnimation(); });
}

void ItemTongSe::sweep(double dt) {
    // The beam speeds up as it goes: the factor is 0.5 at the start and 6 * 180 / 180 + 0.5 = 6.5
    // half-way round, so the acceleration climbs from 125 to 1625 degrees per second squared.
    rotateSpeed += ROTATE_ACC * dt * (6 * lineRotation / 180 + 0.5);
    lineRotation += rotateSpeed * dt;
    beam->setRotation(-lineRotation);
    if (lineRotation >= FULL_SWEEP) {
        beam->remove();
        // What is left goes at once, without shaking or exploding. The table is emptied first, so
        // the loop below finds nothing.
        for (const Vec2 leftOver : std::exchange(targetTable, {})) removeTarget(leftOver);
    }
    // The table is swapped out before the loop, so that targets not yet reached can be put back
    // into it while the old list is read.
    for (const Vec2 target : std::exchange(targetTable, {})) {
        if (isReached(target)) {
            removeAnimation(target);
        } else {
            targetTable.push_back(target);
        }
    }
}

/// The touched cell lies in no direction, and goes with the left-overs.
bool ItemTongSe::isReached(Vec2 target) const {
    const Vec2 way = target - origin;
    if (way.length() < 1) return false;
    // The targets are points of the batch but the beam turns on screen, so the batch's own
    // rotation is taken off. The next line brings the angle into one turn: -90 becomes -90 + 360 =
    // 270.
    const double angle = toDegrees(std::atan2(way.y, way.x)) - board->getBatch().getRotation();
    return lineRotation >= angle - 360 * std::floor(angle / 360);
}

Piece* ItemTongSe::findBubble(Vec2 target) const {
    const Grid& grid = board->getGameBoard();
    const RowCol cell = grid.getCellAt(target);
    return grid.isOccupied(cell) ? grid[cell].bubble.get() : nullptr;
}

/// The bubble that the beam found at this target, if it is still there.
Piece* ItemTongSe::findReached(Vec2 target) {
    // Departed bubbles are struck off first, so an entry that is still found has a living bubble
    // in its cell.
    countDeparted();
    const auto reached = std::ranges::find(reachedTable, target, &Reached::target);
    return reached == reachedTable.end() ? nullptr : reached->bubble.get();
}

/// A target whose bubble has left its cell, burst, dropped or destroyed by something else, is done at that
/// moment. One destroyed outright leaves an empty handle in an empty cell.
void ItemTongSe::countDeparted() {
    unfinished -= static_cast<int>(std::erase_if(reachedTable, [this](const Reached& reached) {
        if (reached.bubble && findBubble(reached.target) == reached.bubble.get()) return false;
        // A bubble that left its cell alive, as when it drops, would otherwise go on shaking.
        if (reached.bubble) reached.bubble->stopDouDongAnimation();
        return true;
    }));
}

void ItemTongSe::removeAnimation(Vec2 target) {
    Piece* bubble = findBubble(target);
    // The cell was emptied before the beam came. The target must still be counted off, or the
    // count would never reach zero.
    if (!bubble) return removeTarget(target);
    bubble->onDouDongAnimation(0.1);
    reachedTable.push_back({target, *bubble});
    whileBoardLasts(DELAY_TIME, [this, target] { explode(target); });
}

void ItemTongSe::explode(Vec2 target) {
    Piece* bubble = findReached(target);
    if (!bubble) return;
    bubble->stopDouDongAnimation();
    playOnBoard("animation_baozha", EXPLOSION_FRAMES, target);
    whileBoardLasts(EXPLOSION_FRAMES * ANIMATION_TIME, [this, target] { removeReached(target); });
}

void ItemTongSe::removeReached(Vec2 target) {
    if (!findReached(target)) return;
    // The entry goes before the bubble does. Left in, it would be counted off again by
    // countDeparted as a bubble that has departed.
    std::erase_if(reachedTable, [target](const Reached& reached) { return reached.target == target; });
    removeTarget(target);
}

void ItemTongSe::removeTarget(Vec2 target) {
    board->removeBubble(board->getGameBoard().getCellAt(target), RemoveQueue::Scored);
    --unfinished;
}

void ItemTongSe::removeSelfAnimation() {
    scene->getScore().updateComboCount(true);
    board->settleChange();
    board->setFlag(BoardFlag::MOVEDOWNLOCK, false);
    vanish();
}

void ItemTongSe::vanish() {
    removeIfAny(beam);
    remove();
}

}  // namespace hexwick
