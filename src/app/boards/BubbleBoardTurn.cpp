// A shot's way onto the board: what it hits, where it comes to rest, and the turn that follows.
#include <limits>

#include "app/boards/BubbleBoard.h"
#include "app/boards/HitEffect.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

/// How far a shot may slip when the cells where it should land are all taken.
constexpr double LAST_RESORT_REACH = 1.5 * CELL_PITCH;

}  // namespace

// The screen point is first turned into the batch's own space, so the test holds however the board
// has scrolled, slid or turned.
std::optional<RowCol> BubbleBoard::detectOnHit(Vec2 point) const {
    const Vec2 local = batch.convertToNodeSpace(point);
    return detectOnBoard(gameTable.getBand(local)) ? gameTable.detectOnHit(local) : std::nullopt;
}

std::optional<double> BubbleBoard::getTopPosition() const {
    return batch.getWorldPosition().y;
}

// Row 1 is taken over the grid's full width, including any extra columns of a sliding board.
RowColTable BubbleBoard::getTopPutTable() const {
    return gameTable.list({1, 1, 1, gameTable.getMaxCol()}, Cells::Empty);
}

/// Of equally near cells, the first.
std::optional<RowCol> BubbleBoard::findNearest(const RowColTable& cells, Vec2 point, double reach) const {
    std::optional<RowCol> nearest;
    for (const RowCol cell : cells) {
        // The limit shrinks to the best gap so far. With a reach of 60 and gaps of 50, 40 and 40,
        // the second cell is kept, because the third is not strictly nearer.
        if (const double gap = distance(getScreenPosition(cell), point); gap < reach && canLandIn(cell)) {
            reach = gap;
            nearest = cell;
        }
    }
    return nearest;
}

// Any free neighbour of the struck cell will do, however far from the probe. Only when none can
// take the shot is the wider surrounding searched, and there the reach is limited. The result is
// empty if that fails too.
std::optional<RowCol> BubbleBoard::getPutPosition(Vec2 probe, RowCol hit) const {
    const RowColTable beside = gameTable.getAroundTableOne(hit, Cells::Empty);
    if (const auto cell = findNearest(beside, probe, std::numeric_limits<double>::infinity())) return cell;
    return findNearest(gameTable.getAroundTableTwo(hit, Cells::Empty), probe, LAST_RESORT_REACH);
}

std::optional<RowCol> BubbleBoard::getTopPutPosition(Vec2 point) const {
    const RowColTable free = getTopPutTable();
    for (const RowCol cell : free) {
        // The first cell within the detect area is taken at once, even if a later one is nearer.
        if (distance(getScreenPosition(cell), point) <= DETECT_AREA) return cell;
    }
    return findNearest(free, point, LAST_RESORT_REACH);
}

void BubbleBoard::addBubble(RowCol cell, std::unique_ptr<Piece> shot) {
    playSound(AudioSoundName::bubbleHit);
    // Must run before the shot is placed: a floating board reads the position and speed of its
    // flight here to work out the push.
    beforeAddBubble(*shot);
    Piece& landed = placeBubble(cell, std::move(shot), 0);
    hitEffect(gameTable, cell);
    triggerAroundPut(cell);
    // A neighbour's reaction to the landing may have emptied the cell. In that case no turn is
    // played for the shot, but the state is still updated.
    if (gameTable.isOccupied(cell)) playTurn({landed, cell});
    updateState();
}

// The order matters. Neighbours are hit before the combo is counted, because their reaction can
// set the update flag too, as the death of a monster does. Loose bubbles drop before the table of
// free places is built, so that it reflects the board they leave behind.
void BubbleBoard::playTurn(const AroundParams& shot) {
    if (const RowColTable burst = shot.bubble.onRemoveMethod(scene); !burst.isEmpty()) {
        removeBubbleInRemoveTable(burst, RemoveQueue::Scored);
        updateFlag = true;
    }
    triggerAroundHit(shot);
    scene.getScore().updateComboCount(updateFlag || itemComboFlag);
    dropUnrootBubble(updateFlag);
    createEmptyPutTable();
    triggerEveryTurnAttach();
    triggerEveryTurnBubbles();
    triggerEveryTurnEffect();
}

void BubbleBoard::triggerAroundPut(RowCol cell) {
    forEachNeighbour(cell, [this](GameTableCell& near) { near.bubble->onAroundPut(scene); });
}

void BubbleBoard::triggerAroundHit(const AroundParams& shot) {
    forEachNeighbour(shot.cell, [&](GameTableCell& near) {
        near.bubble->onAroundHit(scene, shot);
        if (near.attach) near.attach->onAroundHit(shot);
    });
}

/// Passes over the neighbours that an earlier one's visit has taken away.
void BubbleBoard::forEachNeighbour(RowCol cell, const std::function<void(GameTableCell&)>& visit) {
    for (const RowCol near : gameTable.getAroundTableOne(cell, Cells::Occupied)) {
        if (gameTable.isOccupied(near)) visit(gameTable[near]);
    }
}

void BubbleBoard::createEmptyPutTable() {
    emptyPutTable = {};
    // Collects the empty cells that touch a bubble in the active box. Bubbles outside that box add
    // no places.
    for (const RowCol cell : gameTable.list(getActiveBox(), Cells::Occupied)) {
        emptyPutTable.addTable(gameTable.getAroundTableOne(cell, Cells::Empty));
    }
}

// Both kinds act from the last registered to the first.
void BubbleBoard::triggerEveryTurnAttach() {
    for (const Handle<Attachment>& attach :
         std::vector(everyTurnAttachTable.rbegin(), everyTurnAttachTable.rend())) {
        if (attach && checkInScreen(attach->getCell().row)) attach->move();
    }
}

void BubbleBoard::triggerEveryTurnBubbles() {
    const auto hasLeft = [this](const Handle<Piece>& bubble) {
        // The null test must come first, as the others read through the handle. An entry also goes
        // when its cell is empty or holds a different bubble.
        return !bubble || !gameTable.isOccupied(*bubble->getCell()) ||
               gameTable[*bubble->getCell()].bubble != bubble;
    };
    std::erase_if(everyTurnBubbleTable, hasLeft);
    for (const Handle<Piece>& bubble :
         std::vector(everyTurnBubbleTable.rbegin(), everyTurnBubbleTable.rend())) {
        if (!checkInScreen(bubble->getCell()->row)) continue;
        bubble->everyTurnAction(scene);
        // The grid keeps its own copy of the value, which must follow if the action changed the
        // bubble.
        gameTable[*bubble->getCell()].value = bubble->getValue();
    }
}

}  // namespace hexwick
