/*
 * Fires a bolt along one line of the board. A hit, a removal and a fall all come to fire, which
 * frees the cell, plays the charge and then calls removeOneLane; the line is worked out only at
 * that moment, so a board that has moved meanwhile is cleared where it then stands. The bubble
 * itself lives on as an effect until the spark is over, since the callbacks and the glow depend on
 * it.
 */
#include "app/bubbles/BubbleDianCi.h"

#include <algorithm>
#include <cmath>

#include "app/model/AnimationFrame.h"
#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"
#include "engine/scene/ColorLayer.h"

namespace hexwick {
namespace {

constexpr int WHITE_ZORDER = 2000;
constexpr int EFFECTS_ZORDER = 2100;
constexpr double FLASH_TIME = 0.3;
constexpr double BOLT_FRAME_TIME = 0.07;

/// The cells of a board that can turn which stand at the same height on the screen, from the left.
std::vector<RowCol> getRemoveTableByY(PlayBoard& board, const CellBox& box, RowCol target) {
    const Grid& grid = board.getGameBoard();
    // Cells are compared where the batch puts them on the screen, because on a turned board a grid
    // row is no longer level.
    const Transform toScreen = board.getBatch().getWorldTransform();
    const auto placeOf = [&](RowCol cell) { return toScreen(grid.getCenter(cell)); };
    std::vector<RowCol> band;
    for (const RowCol cell : grid.list(box, Cells::Any)) {
        if (std::abs(placeOf(cell).y - placeOf(target).y) <= BUBBLE_LENGTH) band.push_back(cell);
    }
    std::ranges::stable_sort(band, {}, [&](RowCol cell) { return placeOf(cell).x; });
    return band;
}

/// Outward from `start`, the right-hand cell first at each distance.
RowColTable getRemoveSequence(const std::vector<RowCol>& line, RowCol start) {
    // If start is not in the line, first equals the size and the loop does not run, which leaves
    // the order empty.
    const std::ptrdiff_t first = std::ranges::find(line, start) - line.begin();
    RowColTable order;
    for (std::ptrdiff_t reach = 0; first < std::ssize(line) && reach < std::ssize(line); ++reach) {
        // For five cells with start at index 1 the order is 1, 2, 0, 3, 4. At reach 0 both places
        // are the same cell, hence add and not addWithoutCheck.
        for (const std::ptrdiff_t place : {first + reach, first - reach}) {
            if (place >= 0 && place < std::ssize(line)) order.add(line[static_cast<std::size_t>(place)]);
        }
    }
    return order;
}

}  // namespace

void BubbleDianCi::onAroundHit(PlayScene& scene, const AroundParams& /*shot*/) {
    scene.getBoard()->setItemComboFlag();
    fire(scene);
}

bool BubbleDianCi::onRemove(PlayScene& scene, RemoveQueue /*queue*/) {
    fire(scene);
    return true;
}

void BubbleDianCi::fire(PlayScene& scene) {
    leaveCell(scene);
    scene.getBoard()->addEffect(*this);
    juGuangAnimation(scene.getNode());
    const Action blink =
        AnimationFrame::createAnimation("bubbles_spe_3.png", "bubbles_spe_3", {1, 0, 1, 0}, 0.05);
    // The bolt comes after 0.35 seconds and the blink. The bubble is then hidden but kept for 0.28
    // seconds more, the length of the spark's four frames, so that onFrameUpdate can go on placing
    // the spark.
    run(sequence(wait(FLASH_TIME + 0.05), blink, call([this, &scene] {
                     shanDianAnimation(scene.getNode());
                     removeOneLane(scene);
                 }),
                 hide(), wait(4 * BOLT_FRAME_TIME), removeSelf()));
}

void BubbleDianCi::juGuangAnimation(Node& scene) {
    glow = AnimationFrame::createSingleAnimation(scene, {.frameName = "animation_juguang",
                                                         .frameTable = AnimationFrame::upTo(6),
                                                         .duration = FLASH_TIME / 6,
                                                         .position = getWorldPosition(),
                                                         .zorder = EFFECTS_ZORDER});
    scheduleUpdate();
}

void BubbleDianCi::shanDianAnimation(Node& scene) {
    playSound(AudioSoundName::bubbleDianCiBaoZha);
    scene.add<ColorLayer>({.z = WHITE_ZORDER}, WHITE, screenSize()).run(sequence(wait(0.1), removeSelf()));
    AnimationFrame::createSingleAnimation(scene, {.frameName = "animation_shandian",
                                                  .frameTable = {1, 2, 3, 1},
                                                  .duration = BOLT_FRAME_TIME,
                                                  .position = {screenCenter().x, getWorldPosition().y},
                                                  .zorder = EFFECTS_ZORDER});
    glow = AnimationFrame::createSingleAnimation(scene, {.frameName = "animation_dianci_remove",
                                                         .frameTable = AnimationFrame::upTo(4),
                                                         .duration = BOLT_FRAME_TIME,
                                                         .position = getWorldPosition(),
                                                         .zorder = EFFECTS_ZORDER});
}

void BubbleDianCi::onFrameUpdate(double /*dt*/) {
    if (glow) glow->setPosition(getWorldPosition());
}

RowColTable BubbleDianCi::getLane(PlayBoard& board) const {
    // The bubble has already left its cell, yet getCell must still name it: the line is drawn
    // through that place.
    const RowCol own = getCell().value();
    // With a frame box the line is a band across the screen; without one it is the cell's own row,
    // from column 1 to the last.
    if (const auto box = board.getFrameBox())
        return getRemoveSequence(getRemoveTableByY(board, *box, own), own);
    const Grid& grid = board.getGameBoard();
    const RowColTable row = grid.list({own.row, own.row, 1, grid.getMaxCol()}, Cells::Any);
    return getRemoveSequence({row.begin(), row.end()}, own);
}

void BubbleDianCi::removeOneLane(PlayScene& scene) {
    PlayBoard& board = *scene.getBoard();
    const Grid& grid = board.getGameBoard();
    RowColTable cleared;
    for (const RowCol cell : getLane(board)) {
        // Another electric bubble leaves its cell inside this call and fires on its own, so the
        // test below no longer counts it.
        if (grid[cell].value == Level::BUBBLE_SPE_DIANCI) board.removeBubble(cell, RemoveQueue::Around);
        if (grid.isOccupied(cell)) cleared.addWithoutCheck(cell);
    }
    board.removeBubbleInRemoveTable(cleared, RemoveQueue::Around);
    board.settleChange();
    // A line with nothing but electric bubbles leaves cleared empty, and the combo count is then
    // not touched.
    if (!cleared.isEmpty()) scene.getScore().updateComboCount(true);
}

}  // namespace hexwick
