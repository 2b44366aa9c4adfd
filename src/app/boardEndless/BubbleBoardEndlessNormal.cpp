#include "app/boardEndless/BubbleBoardEndlessNormal.h"

#include "app/boardEndless/Generators.h"
#include "app/data/Recolor.h"

namespace hexwick {
namespace {

/// With fewer rows than this down to the lowest bubble, the top might come into sight.
constexpr int LEAST_ROWS = INITIAL_ROW + 9;
/// The empty rows under the lowest bubble.
constexpr int ADD_ROW = 2;

int getStageRows(int stage) {
    return EndlessData::getEndlessTimeTable(stage).Row;
}

}  // namespace

BubbleBoardEndlessNormal::BubbleBoardEndlessNormal(PlayScene& scene, int firstStage,
                                                   std::function<void(int)> onStage)
    : BubbleBoard(scene), onStage(std::move(onStage)), firstStage(firstStage), level(firstStage) {}

void BubbleBoardEndlessNormal::initialBoard() {
    currentLastRow = getStageRows(level);
    gameTable = Grid(currentLastRow + ADD_ROW);
    batch.setPosition(batch.getPosition() + Vec2{0, currentLastRow * ONE_ROW_HEIGHT});
    rootTable = gameTable.list({1, 1, 1, BUBBLE_MAX_COL}, Cells::Any);
    layNewestStage();
}

/// Into the top rows, which are empty. A stage keeps every colour in play, and may add to them.
void BubbleBoardEndlessNormal::layNewestStage() {
    const EndlessTimeStage& stage = EndlessData::getEndlessTimeTable(level);
    const auto colors = drawColors(stage.BubbleType, engine().random(),
                                   {initialBubbleTypeTable.begin(), initialBubbleTypeTable.end()});
    initBubbleTypeTable(colors);

    const Layout layout = generateStage(stage, colors, engine().random());
    const RowColTable cells = gameTable.list({1, stage.Row, 1, BUBBLE_MAX_COL}, Cells::Any);
    for (const RowCol cell : cells) layBubble(cell, layout.at(cell.row, cell.col));
    initSpecialBubble(cells);
}

double BubbleBoardEndlessNormal::initialMoveDown() {
    moveDownBubbleBoard(-INITIAL_ROW, INITIAL_MOVE_DOWN_TIME);
    return INITIAL_ROW * INITIAL_MOVE_DOWN_TIME;
}

std::optional<double> BubbleBoardEndlessNormal::getTopPosition() const {
    return getScreenPosition({1, 1}).y + Grid::STANDARD_ORIGIN.y;
}

void BubbleBoardEndlessNormal::checkLastRowAndMoveDown() {
    const int previousRow = currentLastRow;
    currentLastRow = 0;  // Which it stays on a board that has been swept clean.
    updateLastRow();
    const int rowsGained = currentLastRow - previousRow;
    while (currentLastRow < LEAST_ROWS) createNewLevelBoard();
    if (rowsGained == 0) return;
    followLastRow(currentLastRow - rowsGained);
    if (onStage) onStage(getCurrentLevel());
}

void BubbleBoardEndlessNormal::createNewLevelBoard() {
    gameTable.setRowCount(currentLastRow + ADD_ROW);
    insertRowsOnTop(getStageRows(++level));
    layNewestStage();
}

int BubbleBoardEndlessNormal::getCurrentLevel() const {
    int stage = level;
    for (int row = currentLastRow; stage > firstStage && row > getStageRows(stage); --stage)
        row -= getStageRows(stage);
    return stage;
}

}  // namespace hexwick
