#include "app/boardEndless/BubbleBoardEndlessBoss.h"

namespace hexwick {
namespace {

/// The field hangs from the frame's last row, in the columns that are on the screen.
constexpr int ROOT_ROW = Frame::SIZE;
constexpr int START_COL = Frame::CENTER.col - BUBBLE_MAX_COL / 2;
constexpr int END_COL = START_COL + BUBBLE_MAX_COL - 1;
constexpr CellBox ROOT_CELLS{ROOT_ROW, ROOT_ROW, START_COL, END_COL};
/// The empty rows under the field.
constexpr int ADD_ROW = 2;

constexpr int OPENING_ROWS = INITIAL_ROW + 10;
/// For the fight, this row comes to the height at which the field's lowest row was kept.
constexpr int FIGHT_LAST_ROW = Frame::CENTER.row + 5;

}  // namespace

BubbleBoardEndlessBoss::BubbleBoardEndlessBoss(PlayScene& scene, GeneratedBossLevel level)
    : Fight(scene, *level.fight), level(std::move(level)) {}

void BubbleBoardEndlessBoss::initialBoard() {
    currentLastRow = ROOT_ROW + level.fieldRows - 1;
    gameTable = Frame::makeGrid(currentLastRow + ADD_ROW);
    initBubbleTypeTable(level.colors);

    layAround(level.lair, GeneratedBossLevel::BOSS_CENTER);
    for (const RowCol cell : gameTable.list({ROOT_ROW, currentLastRow, START_COL, END_COL}, Cells::Any))
        layBubble(cell, level.field.at(cell.row - ROOT_ROW + 1, cell.col - START_COL + 1));
    batch.setPosition(
        {screenCenter().x, getCeilingLine() + Grid::STANDARD_ORIGIN.y + currentLastRow * ONE_ROW_HEIGHT});

    addBigBossBubbles();
    rootTable.addTable(gameTable.list(ROOT_CELLS, Cells::Any));
    initSpecialBubble(gameTable.list(Cells::Occupied));
}

// Play begins when the slide is half done.
double BubbleBoardEndlessBoss::initialMoveDown() {
    moveDownBubbleBoard(-OPENING_ROWS, INITIAL_MOVE_DOWN_TIME);
    return INITIAL_ROW * INITIAL_MOVE_DOWN_TIME;
}

// ---- From the field to the fight

void BubbleBoardEndlessBoss::checkLastRowAndMoveDown() {
    if (phase != Phase::Field) return;
    const int previousRow = currentLastRow;
    updateLastRow();
    if (currentLastRow >= ROOT_ROW + INITIAL_ROW) return followLastRow(previousRow);
    moveDownBubbleBoard(FIGHT_LAST_ROW - previousRow, MOVE_DOWN_TIME, [this] { afterStartBoss(); });
    startBoss();
}

void BubbleBoardEndlessBoss::startBoss() {
    phase = Phase::Sliding;
    initialBoss();
    rootTable.minusTable(gameTable.list(ROOT_CELLS, Cells::Any));
    dropUnrootBubble(true);
    scene.getShots().destroyAllShootingBubble();
    scene.setAllTouchEnabled(false);
}

void BubbleBoardEndlessBoss::afterStartBoss() {
    phase = Phase::Boss;
    for (const RowCol cell : gameTable.list(Cells::Occupied)) checkBoundary(cell);
    updateState();  // The launcher gives up the field's colours, and learns the boss's.
    scene.setAllTouchEnabled(true);
}

// ---- Until the fight the board is one that hangs, and the boss is out of play

std::optional<double> BubbleBoardEndlessBoss::getTopPosition() const {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): before the fight, the frame's rule is passed over.
    return isOnBoss() ? Fight::getTopPosition() : BubbleBoard::getTopPosition();
}

RowColTable BubbleBoardEndlessBoss::getTopPutTable() const {
    return gameTable.list({ROOT_ROW + 1, ROOT_ROW + 1, START_COL, END_COL}, Cells::Empty);
}

std::optional<CellBox> BubbleBoardEndlessBoss::getFrameBox() const {
    return isOnBoss() ? Fight::getFrameBox() : std::nullopt;
}

// Like the boards that hang, the field tests every row: while scrolling is locked, bubbles land below
// the last row that it knows of.
bool BubbleBoardEndlessBoss::detectOnBoard(ProbeBand band) const {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): before the fight, the frame's rule is passed over.
    return isOnBoss() ? Fight::detectOnBoard(band) : BubbleBoard::detectOnBoard(band);
}

// The grid is wider than the screen, and in the field no edge line would pop a shot that stuck out there.
bool BubbleBoardEndlessBoss::canLandIn(RowCol cell) const {
    return isOnBoss() || !touchesSideWall(getScreenPosition(cell));
}

void BubbleBoardEndlessBoss::beforeAddBubble(const Piece& shot) {
    if (!isOnBoss()) return;
    centerPosition = batch.getWorldPosition();
    Fight::beforeAddBubble(shot);
}

void BubbleBoardEndlessBoss::onCellFilled(RowCol cell) {
    if (isOnBoss() || cell.row < ROOT_ROW) checkBoundary(cell);
}

void BubbleBoardEndlessBoss::hitBossBubble(RowCol cell, const AroundParams* shot) {
    if (isOnBoss()) Fight::hitBossBubble(cell, shot);
}

void BubbleBoardEndlessBoss::triggerEveryTurnEffect() {
    if (isOnBoss()) Fight::triggerEveryTurnEffect();
}

void BubbleBoardEndlessBoss::uniqueUpdate() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): before the fight, the frame's rule is passed over.
    isOnBoss() ? Fight::uniqueUpdate() : BubbleBoard::uniqueUpdate();
}

void BubbleBoardEndlessBoss::onMoveUpdate(double dt) {
    if (isOnBoss()) Fight::onMoveUpdate(dt);
}

}  // namespace hexwick
