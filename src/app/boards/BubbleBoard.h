// The board of a level: its grid, the turn that each landing runs, and the frame step that sees bubbles
// off and scrolls. The goal boards fill in its hooks, whose defaults are those of a board that hangs
// from the top. A child of the play scene.
//
// Set-up and removals are in BubbleBoard.cpp, a shot's way from hit to turn in BubbleBoardTurn.cpp, and
// the frame step in BubbleBoardFrame.cpp.
#pragma once

#include <span>
#include <vector>

#include "app/boards/BoardQueues.h"
#include "app/play/PlayScene.h"

namespace hexwick {

class BubbleBoard : public PlayBoard {
public:
    // ---- The life that the scene leads it through, in this order

    /// Lays out the bubbles.
    virtual void initialBoard() = 0;
    /// Starts the opening scroll, and answers the seconds to wait for it.
    virtual double initialMoveDown();
    void initialFrameUpdate() { scheduleUpdate(); }
    /// How much of the goal is done.
    virtual int checkTarget() const = 0;
    void dropAllTheBubble();
    /// A rush is done with the board: it leaves the scene. Answers the seconds that this takes.
    virtual double removeAnimation();

    // ---- For the shot flight and the aim line, in screen points

    std::optional<RowCol> detectOnHit(Vec2 point) const;
    /// The ceiling's height; none on a board without one.
    virtual std::optional<double> getTopPosition() const;
    /// Where a shot that reaches the ceiling at `point` comes to rest.
    std::optional<RowCol> getTopPutPosition(Vec2 point) const;
    Vec2 getScreenPosition(RowCol cell) const { return batch.convertToWorldSpace(gameTable.getCenter(cell)); }

    /// The cells that hold the rest up, while they are occupied.
    const RowColTable& getRootTable() const { return rootTable; }
    /// Whether no bubble waits to pop or fall, and no blast or beam is under way.
    bool isSettled() const;
    /// Whether the board has changed and has yet to follow its lowest row.
    bool isScrollDue() const { return moveDownFlag; }
    bool getFlag(BoardFlag flag) const;

    // ---- PlayBoard

    Grid& getGameBoard() final { return gameTable; }
    const Grid& getGameBoard() const { return gameTable; }
    Node& getBatch() final { return batch; }
    std::optional<CellBox> getFrameBox() const override { return std::nullopt; }
    CellBox getActiveBox() const final;
    const BubbleTypeTable& getBubbleTypeTable() const final { return bubbleTypeTable; }
    const BubbleTypeTable& getInitialBubbleTypeTable() const final { return initialBubbleTypeTable; }
    RowColTable& getEmptyPutTable() final { return emptyPutTable; }

    std::optional<RowCol> getPutPosition(Vec2 probe, RowCol hit) const final;
    void addBubble(RowCol cell, std::unique_ptr<Piece> shot) final;
    Piece& placeBubble(RowCol cell, std::unique_ptr<Piece> bubble, int z) final;
    void addNewAttach(Attachment& attach) final;

    bool removeBubble(RowCol cell, RemoveQueue queue) final;
    void removeBubbleInRemoveTable(const RowColTable& cells, RemoveQueue queue) final;
    void addToRemoveQueue(Piece& bubble, RemoveQueue queue) final { queues.addRemoval(bubble, queue); }
    void addToMyDropTable(RowCol cell, DropDirection direction) final;
    void blowAway(const RowColTable& cells, Vec2 center) final;
    void dropUnrootBubble(bool drop) final;

    void updateState() final;
    void addEffect(Node& effect) final;
    void setItemComboFlag() final { itemComboFlag = true; }
    void setFlag(BoardFlag flag, bool on) final;

protected:
    static constexpr double MOVE_DOWN_TIME = 0.2;  ///< Seconds a row.
    static constexpr double INITIAL_MOVE_DOWN_TIME = 0.1;

    /// The batch starts where a board hangs from the top of the screen.
    explicit BubbleBoard(PlayScene& scene);

    // ---- Hooks

    /// Whether a probe in this band is tested at all.
    virtual bool detectOnBoard(ProbeBand /*band*/) const { return true; }
    /// Whether a shot may come to rest in this empty cell.
    virtual bool canLandIn(RowCol /*cell*/) const { return true; }
    /// The empty cells in which a shot can stick to the ceiling.
    virtual RowColTable getTopPutTable() const;
    /// Whether the bubble of this cell stays when a blast blows its neighbours away.
    virtual bool isAnchored(RowCol /*cell*/) const { return false; }
    /// Whether the every-turn creatures of this row act.
    virtual bool checkInScreen(int row) const { return row > currentLastRow - INITIAL_ROW; }
    /// A shot is about to land. It is still where the flight left it, in screen points.
    virtual void beforeAddBubble(const Piece& /*shot*/) {}
    /// A bubble of any origin has been put in this cell.
    virtual void onCellFilled(RowCol /*cell*/) {}
    virtual void triggerEveryTurnEffect() {}
    /// The first step of `updateState`.
    virtual void uniqueUpdate() { moveDownFlag = true; }
    /// The first step of every frame.
    virtual void onMoveUpdate(double /*dt*/) {}
    /// The bubble of this cell has begun to pop.
    virtual void triggerTargetAnimation(RowCol /*cell*/) {}
    virtual void checkLastRowAndMoveDown();

    // ---- Set-up

    /// Makes the bubble of a layout's code, unless that is empty, and offers its colour to the initial set.
    void layBubble(RowCol cell, BubbleTypeCode code);
    /// Starts both colour sets from the colours that were laid, or from all seven if none was.
    void initBubbleTypeTable();
    /// Starts them from the colours that a generated board has drawn.
    void initBubbleTypeTable(std::span<const BubbleTypeCode> colors);
    /// Gives every-turn bubbles, poison and starfish their start, once the colour sets exist.
    void initSpecialBubble(const RowColTable& cells);

    // ---- Tools for the goal boards

    /// Whether every one of these cells holds `code`.
    bool isFilledWith(const RowColTable& cells, BubbleTypeCode code) const;
    /// Takes a bubble and its rider away at once, without effect or points.
    void destoryBubble(RowCol cell);
    /// Pops the bubbles of `cells` whose screen position `checkHitWall`, and drops what hung on them.
    void removeOutSideBubble(RowColTable cells, bool (*checkHitWall)(Vec2));
    /// Makes this turn one that removed something: it counts for the combo, and loose bubbles fall.
    void setUpdateFlag() { updateFlag = true; }

    /// Has the goal counted and, while it is open, the launcher's colours checked.
    void updateGoal();

    /// Puts an even number of empty rows above the first. Nothing moves, but all is renumbered.
    void insertRowsOnTop(int rows);
    void updateLastRow();
    /// Scrolls so that the lowest row keeps its height, now that it has moved from `previousRow`.
    void followLastRow(int previousRow);
    /// The batch rises by `rows`, or sinks when they are negative.
    void moveDownBubbleBoard(int rows, double secondsPerRow, Callback onComplete = {});

    PlayScene& scene;
    Node& batch;
    Grid gameTable;
    RowColTable rootTable;
    BubbleTypeTable initialBubbleTypeTable;
    BubbleTypeTable bubbleTypeTable;
    int currentLastRow = 1;

private:
    void checkAttachBubble(RowCol cell);
    Attachment* takeAttach(RowCol cell);
    std::optional<RowCol> findNearest(const RowColTable& cells, Vec2 point, double reach) const;

    void playTurn(const AroundParams& shot);
    void triggerAroundPut(RowCol cell);
    void triggerAroundHit(const AroundParams& shot);
    void triggerAroundRemove(RowCol cell);
    void forEachNeighbour(RowCol cell, const std::function<void(GameTableCell&)>& visit);
    void createEmptyPutTable();
    void triggerEveryTurnAttach();
    void triggerEveryTurnBubbles();

    void onFrameUpdate(double dt) final;

    BoardQueues queues;
    std::vector<Handle<Node>> effects;
    RowColTable emptyPutTable;
    std::vector<Handle<Piece>> everyTurnBubbleTable;
    std::vector<Handle<Attachment>> everyTurnAttachTable;
    bool updateFlag = false;
    bool itemComboFlag = false;
    bool moveDownFlag = false;
    bool moveDownLockFlag = false;
};

}  // namespace hexwick
