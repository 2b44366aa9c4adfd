/*
 * Gives a piece its default way through the game, with ownership passing along by detach. A shot
 * leaves the flight and goes to the board, which runs the turn. A removal empties the cell first
 * and queues the piece, whose pop plays later; a drop hands it to the drop field. The cell number
 * outlives the stay in the cell, so holdsCell compares the occupant itself.
 */
#include "app/play/Piece.h"

#include "app/model/AnimationFrame.h"
#include "app/play/PlayScene.h"

namespace hexwick {
namespace {

constexpr double POP_FRAME_TIME = 0.05;
constexpr int POP_POINTS = 10;
constexpr int POINTS_PER_COMBO = 5;
constexpr double SHAKE_REACH = 2;

}  // namespace

void Piece::onHitBoard(PlayScene& scene, Vec2 probe, RowCol hit) {
    land(scene, scene.getBoard()->getPutPosition(probe, hit));
}

void Piece::land(PlayScene& scene, std::optional<RowCol> landing) {
    scene.getShots().removeShootingBubble(*this);
    // The qualified call passes over any override, so this is the plain pop whatever the kind of
    // piece.
    if (!landing) return Piece::onRemoveAnimation(scene, false);
    scene.getBoard()->addBubble(*landing, detach(*this));
}

RowColTable Piece::onRemoveMethod(PlayScene& scene) {
    RowColTable group;
    scene.getBoard()->getGameBoard().checkSameBubbleWithType(cell.value(), MIN_GROUP, group, getValue());
    return group;
}

bool Piece::onRemove(PlayScene& scene, RemoveQueue queue) {
    // A piece that has already left its cell is not queued a second time, yet the answer is still
    // true.
    if (leaveCell(scene)) scene.getBoard()->addToRemoveQueue(*this, queue);
    return true;
}

void Piece::onRemoveAnimation(PlayScene& scene, bool withScore) {
    pop(scene, withScore);
}

void Piece::onDrop(PlayScene& scene, DropDirection direction) {
    // Read before detach, while the piece still has its place in the scene.
    const Vec2 place = getWorldPosition();
    stopAllActions();
    // The actions just stopped may have left it half scaled or faded.
    setScale(1);
    setOpacity(OPAQUE);
    scene.getDropField().addBubbleToPhysicalWorld(detach(*this), place, direction);
}

void Piece::onDestory(PlayScene& scene) {
    // One that has left its cell already belongs to a queue, which will see it off.
    if (!cell || leaveCell(scene)) remove();
}

void Piece::onDouDongAnimation(double time) {
    const Action right = moveBy(time / 2, {SHAKE_REACH, 0});
    const Action left = moveBy(time / 2, {-SHAKE_REACH, 0});
    stopDouDongAnimation();
    // The offsets run 2, 0, -2, 0, so repeating never drifts. The old shake is stopped first, or
    // the two would add up.
    douDongAnimation = run(repeatForever(sequence(right, left, left, right)));
}

bool Piece::holdsCell(PlayScene& scene) const {
    if (!cell || !scene.getBoard()) return false;
    const Grid& grid = scene.getBoard()->getGameBoard();
    return grid.contains(*cell) && grid[*cell].bubble == this;
}

void Piece::storeValue(PlayScene& scene) const {
    // The caller makes sure that the piece still holds the cell; this writes without asking.
    scene.getBoard()->getGameBoard()[cell.value()].value = getValue();
}

bool Piece::leaveCell(PlayScene& scene) {
    if (!holdsCell(scene)) return false;
    scene.getBoard()->getGameBoard()[*cell].clear();
    return true;
}

void Piece::addPopScore(PlayScene& scene) const {
    ScoreKeeper& score = scene.getScore();
    // A combo of 1 gives 10 points, a combo of 3 gives 20.
    score.addScore(POP_POINTS + POINTS_PER_COMBO * (score.getComboCount() - 1), getWorldPosition());
}

void Piece::pop(PlayScene& scene, bool withScore, Action lead, std::string_view animation, int frames) {
    run(sequence(std::move(lead),
                 AnimationFrame::createAnimation("", animation, AnimationFrame::upTo(frames), POP_FRAME_TIME),
                 removeSelf()));
    if (withScore) addPopScore(scene);
}

}  // namespace hexwick
