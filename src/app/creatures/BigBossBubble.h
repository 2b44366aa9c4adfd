// A big boss in its frame, over a plate of the colour that hurts it, with its health as a number. A child
// of the board's batch until it is beaten, and of the scene while it flies off; it never calls the board.
#pragma once

#include <string>

#include "app/data/BossData.h"
#include "app/play/Footprint.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

class BubbleTypeTable;
class CustomLabel;
class Grid;
class PlayScene;

class BigBossBubble final : public Node {
public:
    /// Places itself over the hexagon or triangle of cells that starts at `first`. It has no colour yet.
    BigBossBubble(RowCol first, Footprint shape, const BossEntry& entry, const Grid& grid);

    const RowColTable& getBossBubbleTable() const { return bossBubbleTable; }
    RowCol getCenterBubble() const { return centerBubble; }
    bool isMale() const { return BossData::isMaleBoss(entry.BossType); }

    BubbleTypeCode getBossBubbleValue() const { return value; }
    /// Takes another of `colors`, if they hold one.
    void setNewValue(const BubbleTypeTable& colors);

    int getHeath() const { return health; }
    /// Never above what it started with.
    void setHealth(int amount);

    /// Whether it has been hurt, or has laughed, since the board's last state update.
    bool getHitFlag() const { return isHit; }
    void setHitFlag(bool hit) { isHit = hit; }

    void hitAnimation();
    /// A whirlwind, unless one is playing.
    void spellAnimation();
    void startRemoveAnimation(PlayScene& scene);

private:
    struct Look;
    static const Look& getLook(Footprint shape);

    void onFrameUpdate(double dt) override;
    void normalAnimation();
    Action showFaces(const std::vector<int>& faces, double secondsEach) const;

    const Look& look;
    BossEntry entry;
    RowColTable bossBubbleTable;
    RowCol centerBubble;
    std::string framePrefix;
    Sprite& boss;
    CustomLabel& healthLabel;
    Handle<Sprite> bubble;
    Handle<Sprite> colorBg;
    Handle<Sprite> whirlwind;
    BubbleTypeCode value = Level::BUBBLE_NULL;
    int health;
    bool isHit = false;
};

}  // namespace hexwick
