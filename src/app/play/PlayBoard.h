// What bubbles, items and creatures may ask of the board. BubbleBoard is the one that answers.
#pragma once

#include <memory>
#include <optional>

#include "app/model/BubbleTypeTable.h"
#include "app/play/Attachment.h"
#include "app/play/Grid.h"
#include "app/play/Piece.h"
#include "engine/Engine.h"

namespace hexwick {

/// The screen height at which a board hangs, and at which a shot turns back where none does.
inline double getCeilingLine(double screenHeight = screenSize().height) {
    return screenHeight - BUBBLE_TOP_POSITION_OFF - BUBBLE_LENGTH;
}

/// Whether a bubble centred on this screen point touches a side of the screen.
inline bool touchesSideWall(Vec2 point) {
    return point.x <= BUBBLE_LENGTH || point.x >= CONFIG_SCREEN_WIDTH - BUBBLE_LENGTH;
}

enum class BoardFlag {
    DROP,          ///< The drop queue may play.
    MOVEDOWNLOCK,  ///< Scrolling waits.
};

class PlayBoard : public Node {
public:
    virtual Grid& getGameBoard() = 0;

    /// The node that holds the bubbles, and that scrolls, slides and turns.
    virtual Node& getBatch() = 0;

    /// On a board that can turn, the box around every cell that has ever held a bubble; else none.
    virtual std::optional<CellBox> getFrameBox() const = 0;
    /// The cells in play: that box or, on a board that hangs, its ten lowest rows.
    virtual CellBox getActiveBox() const = 0;

    /// The colours now on the board, and those that it began with.
    virtual const BubbleTypeTable& getBubbleTypeTable() const = 0;
    virtual const BubbleTypeTable& getInitialBubbleTypeTable() const = 0;

    /// What new bubbles are drawn from: the colours on the board or, with none left, the initial ones.
    const BubbleTypeTable& getColorsToDraw() const {
        return getBubbleTypeTable().isEmpty() ? getInitialBubbleTypeTable() : getBubbleTypeTable();
    }

    /// This turn's empty cells beside bubbles. Whoever fills one takes it out.
    virtual RowColTable& getEmptyPutTable() = 0;

    // ---- Arriving

    /// Where a shot that touched `hit` at the screen point `probe` comes to rest.
    virtual std::optional<RowCol> getPutPosition(Vec2 probe, RowCol hit) const = 0;
    /// Lands a shot in an empty cell, and runs the turn.
    virtual void addBubble(RowCol cell, std::unique_ptr<Piece> shot) = 0;
    /// Makes `bubble` the occupant of an empty cell and puts it on the cell's centre, with no turn.
    virtual Piece& placeBubble(RowCol cell, std::unique_ptr<Piece> bubble, int z) = 0;
    /// Registers a child of the batch as the rider of its cell.
    virtual void addNewAttach(Attachment& attach) = 0;

    // ---- Leaving

    /// Through the bubble's own `onRemove`, whose answer this is.
    virtual bool removeBubble(RowCol cell, RemoveQueue queue) = 0;
    virtual void removeBubbleInRemoveTable(const RowColTable& cells, RemoveQueue queue) = 0;
    /// For a bubble that has left its cell.
    virtual void addToRemoveQueue(Piece& bubble, RemoveQueue queue) = 0;
    /// Empties an occupied cell and queues its bubble to fall.
    virtual void addToMyDropTable(RowCol cell, DropDirection direction) = 0;
    /// Queues the bubbles of `cells` to fly away from a point of the batch.
    virtual void blowAway(const RowColTable& cells, Vec2 center) = 0;
    /// Rebuilds the colour set and, when `drop`, lets fall what no root holds.
    virtual void dropUnrootBubble(bool drop) = 0;

    // ---- The turn

    /// The end of every change: the goal is counted and the launcher's colours are checked.
    virtual void updateState() = 0;
    /// The end of a change outside a turn, such as a blast: loose bubbles fall, and the state is updated.
    void settleChange() {
        dropUnrootBubble(true);
        updateState();
    }
    /// The board has not settled for as long as this node lasts: it is about to change the board.
    virtual void addEffect(Node& effect) = 0;
    /// Makes this turn count as a bursting one for the combo.
    virtual void setItemComboFlag() = 0;
    virtual void setFlag(BoardFlag flag, bool on) = 0;

    // ---- Creatures that cover cells. Only their own boards have anything to do.

    /// A shot has landed beside the boss on `cell` or, with no shot, a removal has reached that cell.
    virtual void hitBossBubble(RowCol /*cell*/, const AroundParams* /*shot*/) {}
    /// The cells of the animal on `cell`, while it is not rescued.
    virtual RowColTable getAnimalCells(RowCol /*cell*/) const { return {}; }
    /// Rescues the animal on `cell`, if it is still there.
    virtual void removeAnimal(RowCol /*cell*/) {}
};

}  // namespace hexwick
