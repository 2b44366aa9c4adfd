/*
 * Keeps the grid, the colour sets and the riders in step while bubbles are laid, popped, dropped
 * or destroyed. Set-up lays codes first, then builds the colour sets, then starts the special
 * bubbles, which draw from those sets. A removal first takes the rider off its cell, then hands
 * the bubble to its own handler or to the queues. Each grid cell holds a bubble, perhaps a rider,
 * and a value that is the rider's fake one while it sits there.
 */
#include "app/boards/BubbleBoard.h"

#include <algorithm>

#include "app/attach/AttachHaiXing.h"
#include "app/bubbles/Bubble.h"
#include "engine/Engine.h"

namespace hexwick {

BubbleBoard::BubbleBoard(PlayScene& scene)
    : scene(scene), batch(add({.at = {screenCenter().x, getCeilingLine()}})) {}

void BubbleBoard::layBubble(RowCol cell, BubbleTypeCode code) {
    if (code == Level::BUBBLE_NULL || !gameTable.contains(cell)) return;
    std::unique_ptr<Piece> bubble = Bubble::make(code);
    // Read before the move, because `bubble` may already be empty by the time another argument of
    // the same call is evaluated.
    const int zorder = bubble->getZorder();
    initialBubbleTypeTable.add(placeBubble(cell, std::move(bubble), zorder).getRealValue());
}

Piece& BubbleBoard::placeBubble(RowCol cell, std::unique_ptr<Piece> bubble, int z) {
    Piece& placed = batch.addChild(std::move(bubble), {.at = gameTable.getCenter(cell), .z = z});
    placed.setCell(cell);
    gameTable[cell].bubble = placed;
    gameTable[cell].value = placed.getValue();
    // Comes last, so that the hook finds the cell's bubble and value already set.
    onCellFilled(cell);
    return placed;
}

void BubbleBoard::initBubbleTypeTable() {
    if (initialBubbleTypeTable.isEmpty()) {
        for (const BubbleTypeCode color : Level::NORMALBUBBLE) initialBubbleTypeTable.add(color);
    }
    // The current set starts as a copy of the initial one. Later `dropUnrootBubble` recounts only
    // the current set, and the initial one keeps the colours the board began with.
    bubbleTypeTable = BubbleTypeTable(initialBubbleTypeTable.getLength());
    for (const BubbleTypeCode color : initialBubbleTypeTable) bubbleTypeTable.add(color);
}

void BubbleBoard::initBubbleTypeTable(std::span<const BubbleTypeCode> colors) {
    // Replaces whatever `layBubble` had gathered. An empty span ends up with all the normal
    // colours, through the fallback in the other overload.
    initialBubbleTypeTable = BubbleTypeTable(static_cast<int>(colors.size()));
    for (const BubbleTypeCode color : colors) initialBubbleTypeTable.add(color);
    initBubbleTypeTable();
}

void BubbleBoard::initSpecialBubble(const RowColTable& cells) {
    for (const RowCol cell : cells) {
        Piece* bubble = gameTable[cell].bubble;
        if (!bubble) continue;
        if (bubble->isEveryTurnBubble()) everyTurnBubbleTable.emplace_back(bubble);
        bubble->initial(getColorsToDraw());
        // Read again because `initial` may change the value, and the starfish check below goes by
        // the cell's value.
        gameTable[cell].value = bubble->getValue();
        checkAttachBubble(cell);
    }
}

/// A starfish code stands for a bubble of any of the board's colours, with a starfish on it.
void BubbleBoard::checkAttachBubble(RowCol cell) {
    // The order matters: `placeBubble` writes the drawn colour as the cell's value, and
    // `addNewAttach` must come after it to cover that with the rider's fake value.
    if (gameTable[cell].value != Level::BUBBLE_SPE_HAIXING) return;
    gameTable[cell].bubble->remove();
    placeBubble(cell, Bubble::make(getColorsToDraw().draw(engine().random())), 0);
    AttachHaiXing& starfish = AttachHaiXing::addTo(*this, scene, cell);
    addNewAttach(starfish);
    starfish.initial();
}

void BubbleBoard::addNewAttach(Attachment& attach) {
    everyTurnAttachTable.emplace_back(attach);
    gameTable[attach.getCell()].attach = attach;
    gameTable[attach.getCell()].value = attach.getFakeValue();
}

/// Takes the cell's rider, if it has one, off the board's books.
Attachment* BubbleBoard::takeAttach(RowCol cell) {
    // The cell lets go of the rider, and its value goes back to the bubble's own. The caller must
    // then see the rider off, by animation or at once. A cell with a rider must still have its
    // bubble here.
    Attachment* attach = std::exchange(gameTable[cell].attach, nullptr);
    if (!attach) return nullptr;
    std::erase_if(everyTurnAttachTable, [&](const Handle<Attachment>& entry) { return entry == attach; });
    gameTable[cell].value = gameTable[cell].bubble->getValue();
    return attach;
}

// An empty cell answers true; otherwise the answer is the bubble's own. The rider goes first, so
// `onRemove` runs with the bubble's real value in the cell.
bool BubbleBoard::removeBubble(RowCol cell, RemoveQueue queue) {
    if (!gameTable.isOccupied(cell)) return true;
    if (Attachment* attach = takeAttach(cell)) attach->removeAnimation();
    return gameTable[cell].bubble->onRemove(scene, queue);
}

void BubbleBoard::removeBubbleInRemoveTable(const RowColTable& cells, RemoveQueue queue) {
    for (const RowCol cell : cells) removeBubble(cell, queue);
}

// Compares cell values, so a rider's fake value counts and not the colour beneath. A cell outside
// the grid fails the test, and an empty table passes it.
bool BubbleBoard::isFilledWith(const RowColTable& cells, BubbleTypeCode code) const {
    return std::ranges::all_of(
        cells, [&](RowCol cell) { return gameTable.contains(cell) && gameTable[cell].value == code; });
}

void BubbleBoard::destoryBubble(RowCol cell) {
    if (!gameTable.isOccupied(cell)) return;
    removeIfAny(takeAttach(cell));
    gameTable[cell].bubble->onDestory(scene);
}

void BubbleBoard::addToMyDropTable(RowCol cell, DropDirection direction) {
    if (!gameTable.isOccupied(cell)) return;
    if (Attachment* attach = takeAttach(cell)) attach->removeAnimation();
    // Queued before the cell is cleared, as the cell's handle is the way to the bubble. From then
    // on the grid counts the cell as empty, though the piece is still waiting to fall.
    queues.addDrop(*gameTable[cell].bubble, direction);
    gameTable[cell].clear();
}

void BubbleBoard::blowAway(const RowColTable& cells, Vec2 center) {
    for (const RowCol cell : cells) {
        // Each bubble flies straight out from the centre: one at (130, 200) with the centre at
        // (100, 200) gets the direction (30, 0).
        if (const Piece* bubble = gameTable[cell].bubble; bubble && !isAnchored(cell))
            addToMyDropTable(cell, bubble->getPosition() - center);
    }
}

void BubbleBoard::dropUnrootBubble(bool drop) {
    if (drop) {
        for (const RowCol cell : gameTable.findUnrooted(rootTable)) addToMyDropTable(cell, DOWN);
    }
    // The recount runs even when `drop` is false. It follows the drops, whose cells are already
    // cleared, so a colour that has just fallen away is no longer in the set.
    bubbleTypeTable.clean();
    for (const RowCol cell : gameTable.list(Cells::Occupied))
        bubbleTypeTable.add(gameTable[cell].bubble->getRealValue());
}

void BubbleBoard::dropAllTheBubble() {
    for (const RowCol cell : gameTable.list(Cells::Occupied)) addToMyDropTable(cell, DOWN);
}

double BubbleBoard::removeAnimation() {
    remove();
    return 0;
}

void BubbleBoard::removeOutSideBubble(RowColTable cells, bool (*checkHitWall)(Vec2)) {
    const Transform toScreen = batch.getWorldTransform();
    // `cells` is a copy, so it can be filtered in place. Cell centres are in the batch's space and
    // the wall test wants screen points, hence the transform.
    cells.keepIf([&](RowCol cell) {
        return gameTable.isOccupied(cell) && gameTable[cell].value != Level::BUBBLE_SPE_DIANCI &&
               checkHitWall(toScreen(gameTable.getCenter(cell)));
    });
    if (cells.isEmpty()) return;
    removeBubbleInRemoveTable(cells, RemoveQueue::Scored);
    settleChange();
}

void BubbleBoard::updateState() {
    // Runs before `updateGoal`, so colours that a hook adds are in the set when the launcher is
    // checked.
    uniqueUpdate();
    updateFlag = false;
    itemComboFlag = false;
    updateGoal();
}

void BubbleBoard::updateGoal() {
    // The target is counted first, since the completeness test below depends on it.
    scene.getScore().updateTarget();
    if (!scene.getScore().isTargetComplete()) scene.getLauncher().checkShootBubble();
}

void BubbleBoard::addEffect(Node& effect) {
    // Handles of finished effects are cleared out here, so the list doesn't grow through the
    // level.
    std::erase(effects, nullptr);
    effects.emplace_back(effect);
}

bool BubbleBoard::isSettled() const {
    return queues.isEmpty() &&
           std::ranges::count(effects, nullptr, &Handle<Node>::get) == std::ssize(effects);
}

bool BubbleBoard::getFlag(BoardFlag flag) const {
    return flag == BoardFlag::DROP ? queues.getDropFlag() : moveDownLockFlag;
}

void BubbleBoard::setFlag(BoardFlag flag, bool on) {
    if (flag == BoardFlag::DROP) queues.setDropFlag(on);
    if (flag == BoardFlag::MOVEDOWNLOCK) moveDownLockFlag = on;
}

}  // namespace hexwick
