// A sea monster, and the coral that shows the colour that hurts it. A child of the board's batch until
// it is killed, and of the scene while it dies.
#pragma once

#include "app/data/Level.h"
#include "app/model/RowColTable.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

class BubbleTypeTable;
class Grid;
class PlayScene;

class BossBubble final : public Node {
public:
    /// Places itself over the hexagon of cells that starts at `first`, in one of `colors`.
    BossBubble(RowCol first, const Grid& grid, const BubbleTypeTable& colors);

    const RowColTable& getBossBubbleTable() const { return bossBubbleTable; }
    RowCol getCenterBubble() const { return centerBubble; }
    BubbleTypeCode getBossBubbleValue() const { return value; }

    /// Takes another of `colors`, if they hold one.
    void setNewValue(const BubbleTypeTable& colors);

    /// Whether a wrong shot has made it change colour in this turn.
    bool getHitFlag() const { return isHit; }
    void setHitFlag(bool hit) { isHit = hit; }

    bool isDying() const { return dying; }

    /// The death: `onSlashed` when the slash has ended, `onGone` when the monster has flown off.
    void startRemoveAnimation(PlayScene& scene, Callback onSlashed, Callback onGone);

private:
    void dropCoral(Node& scene);

    RowColTable bossBubbleTable;
    RowCol centerBubble;
    Sprite& boss;
    Sprite& shanHu;
    BubbleTypeCode value = Level::BUBBLE_NULL;
    bool isHit = false;
    bool dying = false;
};

}  // namespace hexwick
