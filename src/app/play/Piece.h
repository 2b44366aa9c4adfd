// Anything that can be shot, lie in a cell or fall: every bubble and every play item. Its hooks are the
// whole of what the board, the shot control, the launcher and the drop field ask of it. Owned by
// whichever of those four holds it at the moment.
#pragma once

#include <optional>

#include "app/data/Level.h"
#include "app/model/RowColTable.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

class BubbleTypeTable;
class Piece;
class PlayScene;

/// A play item's number is its `Index` among the goods.
enum class ItemType { BAIDA = 1, ZHADAN, YULEI, TONGSE, DIANCI };

/// The board plays one bubble a frame out of each of its queues. The first two score.
enum class RemoveQueue { Scored, Around, NoScore };

/// Away from a blast's centre; straight down when absent.
using DropDirection = std::optional<Vec2>;
inline constexpr DropDirection DOWN = std::nullopt;

/// A shot that has landed, as its neighbours are told of it.
struct AroundParams {
    Piece& bubble;
    RowCol cell;
};

class Piece : public Sprite {
public:
    /// The code that it was made with or recoloured to. An item's is its number, which no bubble has.
    BubbleTypeCode getType() const { return type; }
    virtual std::optional<ItemType> getItemType() const { return std::nullopt; }
    bool isItem() const { return getItemType().has_value(); }

    /// The cell that it lies in or last lay in; none for a shot.
    std::optional<RowCol> getCell() const { return cell; }
    void setCell(RowCol value) { cell = value; }

    /// Of a shot, in points a second; it keeps the last one when it lands.
    Vec2 getSpeed() const { return speed; }
    void setSpeed(Vec2 value) { speed = value; }

    /// Its depth among the bubbles of a layout.
    virtual int getZorder() const { return 0; }
    virtual bool isEveryTurnBubble() const { return false; }
    /// Whether a shell, a cloud or ice still lies over it.
    virtual bool isCovered() const { return false; }

    // ---- Colour

    /// What matching compares.
    virtual BubbleTypeCode getValue() const { return type; }
    /// The colour under any cover.
    virtual BubbleTypeCode getRealValue() const { return getValue(); }
    /// Takes a plain colour, if it is a kind that can, and answers its value.
    virtual BubbleTypeCode setNewValue(BubbleTypeCode /*color*/) { return getValue(); }
    /// Once, when it is put on a board that has these colours.
    virtual void initial(const BubbleTypeTable& /*colors*/) {}

    // ---- In flight

    virtual void afterShoot() {}
    /// On the bubble that `shot` has touched. False: it has taken the shot over.
    virtual bool onHitted(PlayScene& /*scene*/, Piece& /*shot*/) { return true; }
    /// On a shot that has touched the cell `hit`. False: it does not land.
    virtual bool onMoveBoard(PlayScene& /*scene*/, RowCol /*hit*/) { return true; }
    /// False: it neither bounces off the walls nor ends at the floor line.
    virtual bool onCollisionWall() const { return true; }
    /// False: it neither lands at the top nor bounces off it.
    virtual bool onCollisionTop() const { return true; }
    /// Lands beside `hit`, as near as can be to the screen point `probe`.
    virtual void onHitBoard(PlayScene& scene, Vec2 probe, RowCol hit);
    /// Leaves the flight for `landing` and runs the turn. With no cell to take, it pops without points.
    void land(PlayScene& scene, std::optional<RowCol> landing);

    // ---- On the board

    /// A shot has been put beside it, and has not burst yet.
    virtual void onAroundPut(PlayScene& /*scene*/) {}
    /// A shot has landed beside it, and has burst if it could.
    virtual void onAroundHit(PlayScene& /*scene*/, const AroundParams& /*shot*/) {}
    /// A neighbour has popped.
    virtual void onAroundRemove(PlayScene& /*scene*/) {}
    virtual void everyTurnAction(PlayScene& /*scene*/) {}

    // ---- Leaving the board

    /// On a shot that has landed: the cells that it bursts. By default its group, if that has three.
    virtual RowColTable onRemoveMethod(PlayScene& scene);
    /// By default it empties its cell and joins the queue. False: a torpedo stops here.
    virtual bool onRemove(PlayScene& scene, RemoveQueue queue);
    /// Its turn in a queue has come. By default it plays the pop's frames, without a sound.
    virtual void onRemoveAnimation(PlayScene& scene, bool withScore);
    /// Its cell is empty already. By default it stops whatever it was doing and goes to the drop field.
    virtual void onDrop(PlayScene& scene, DropDirection direction);
    /// Gone at once, with no sound, effect or points.
    virtual void onDestory(PlayScene& scene);

    /// Shakes from side to side, a swing taking `time`, until it is stopped.
    void onDouDongAnimation(double time);
    void stopDouDongAnimation() { douDongAnimation.stop(); }

protected:
    Piece(BubbleTypeCode type, std::string_view picture) : Sprite(picture), type(type) {}

    void setType(BubbleTypeCode value) { type = value; }

    /// Whether it is the occupant of its cell: one that waits in a queue is not.
    bool holdsCell(PlayScene& scene) const;
    /// Writes its value, which has changed, into the cell that it holds.
    void storeValue(PlayScene& scene) const;
    /// Empties its cell, unless another bubble has taken that since. True if it did.
    bool leaveCell(PlayScene& scene);

    /// Scores a pop, at the combo of this moment, where the piece stands.
    void addPopScore(PlayScene& scene) const;

    /// After `lead`, plays frames 1 to `frames` of `animation` on itself and goes; scores at once.
    void pop(PlayScene& scene, bool withScore, Action lead = wait(0),
             std::string_view animation = "animation_bubble_remove", int frames = 4);

private:
    BubbleTypeCode type;
    std::optional<RowCol> cell;
    Vec2 speed;
    ActionHandle douDongAnimation;
};

}  // namespace hexwick
