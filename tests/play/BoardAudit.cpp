/*
 * Checks a board's grid and its scene nodes against each other and reports the first disagreement
 * as a failed assertion that names the cell. One walk goes from the cells to the nodes they hold
 * and can run between any two steps of a game. The other goes from the nodes back to the cells,
 * and so catches a node that no cell holds. It belongs to a board that has come to rest, and ends
 * with the first walk.
 */
#include "play/BoardAudit.h"

#include "app/boards/BubbleBoard.h"

namespace hexwick {
namespace {

/// A shake stops wherever it happens to be.
constexpr double MAX_DRIFT = 4.01;

testing::AssertionResult faultAt(RowCol cell, const char* fault) {
    return testing::AssertionFailure() << "cell (" << cell.row << ", " << cell.col << "): " << fault;
}

// Null means no fault. The order matters, since later tests dereference what earlier ones have
// proved to be there. Under a starfish the cell must hold the starfish's fake value, not the
// bubble's own.
const char* findFault(const GameTableCell& held, RowCol cell, const Node& batch) {
    if (!held.isOccupied()) return held.bubble || held.attach ? "empty, but with a node" : nullptr;
    if (!held.bubble) return "occupied, but with no bubble";
    if (held.bubble->isItem()) return "an item has stayed in it";
    if (held.bubble->getParent() != &batch) return "its bubble has left the board";
    if (held.bubble->getCell() != cell) return "its bubble names another cell";
    if (!held.attach) return held.value == held.bubble->getValue() ? nullptr : "not its bubble's value";
    if (held.attach->getParent() != &batch) return "its starfish has left the board";
    if (held.attach->getCell() != cell) return "its starfish names another cell";
    return held.value == held.attach->getFakeValue() ? nullptr : "not its starfish's value";
}

// The bounds test comes first, so the grid is not indexed outside its cells.
const char* findFaultAtRest(const Node& node, RowCol cell, const Grid& grid) {
    if (!grid.contains(cell) || (grid[cell].bubble.get() != &node && grid[cell].attach.get() != &node))
        return "a node that left it is still on the board";
    // Written as a negated <=, so that a NaN distance counts as a fault too.
    if (!(distance(node.getPosition(), grid.getCenter(cell)) <= MAX_DRIFT)) return "a node is off its centre";
    return nullptr;
}

std::optional<RowCol> getCellOf(const Node& node) {
    if (const auto* bubble = dynamic_cast<const Piece*>(&node)) return bubble->getCell();
    if (const auto* starfish = dynamic_cast<const Attachment*>(&node)) return starfish->getCell();
    return std::nullopt;
}

}  // namespace

testing::AssertionResult cellsAndNodesAgree(BubbleBoard& board) {
    const Grid& grid = board.getGameBoard();
    for (int row = 1; row <= grid.getRowCount(); ++row) {
        for (RowCol cell{row, 1}; cell.col <= grid.getRowWidth(row); ++cell.col) {
            if (const char* fault = findFault(grid[cell], cell, board.getBatch()))
                return faultAt(cell, fault);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult isAtRest(BubbleBoard& board) {
    if (!board.getFlag(BoardFlag::DROP)) return testing::AssertionFailure() << "the drops are held";
    if (board.getFlag(BoardFlag::MOVEDOWNLOCK)) return testing::AssertionFailure() << "scrolling is locked";
    if (!board.isSettled()) return testing::AssertionFailure() << "a queue or an effect has not ended";
    const Grid& grid = board.getGameBoard();
    for (const auto& node : board.getBatch().getChildren()) {
        const std::optional<RowCol> cell = getCellOf(*node);
        // Children that are neither bubble nor starfish have no cell and are passed over.
        if (const char* fault = cell ? findFaultAtRest(*node, *cell, grid) : nullptr)
            return faultAt(*cell, fault);
    }
    const RowColTable loose = grid.findUnrooted(board.getRootTable());
    return loose.isEmpty() ? cellsAndNodesAgree(board) : faultAt(loose[0], "its bubble hangs on nothing");
}

}  // namespace hexwick
