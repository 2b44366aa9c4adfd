// The Magic Bubble. It bursts open on the colour that it touches, and a beam sweeps once around that cell,
// exploding every bubble of the colour in play. It stays in the shot control, unseen, until that is over.
#pragma once

#include <vector>

#include "app/items/ItemBase.h"

namespace hexwick {

class PlayBoard;

class ItemTongSe final : public ItemBase {
public:
    ItemTongSe() : ItemBase(ItemType::TONGSE) {}

    bool onMoveBoard(PlayScene& touched, RowCol hit) override;

private:
    /// A target that the beam has passed, until it goes.
    struct Reached {
        Vec2 target;
        Handle<Piece> bubble;  ///< The one that the beam found there. No other is exploded.
    };

    /// A delayed call that ends with the board, which a rush may take away at any moment.
    void whileBoardLasts(double delay, Callback step);
    Piece* findBubble(Vec2 target) const;
    Piece* findReached(Vec2 target);
    void countDeparted();
    void findTargets(BubbleTypeCode value);
    Sprite& playOnBoard(const char* name, int frames, Vec2 at);
    void lineAnimation();
    void onFrameUpdate(double dt) override;
    void sweep(double dt);
    bool isReached(Vec2 target) const;
    void removeAnimation(Vec2 target);
    void explode(Vec2 target);
    void removeReached(Vec2 target);
    void removeTarget(Vec2 target);
    void removeSelfAnimation();
    void vanish();

    PlayScene* scene = nullptr;
    Handle<PlayBoard> board;
    Vec2 origin;  ///< This and the targets are points of the batch: a growing board renumbers its cells.
    std::vector<Vec2> targetTable;  ///< Those that the beam has yet to reach.
    std::vector<Reached> reachedTable;
    int unfinished = 0;
    Color color;
    Handle<Node> beam;
    bool startFlag = false;
    bool removeFlag = false;
    double lineRotation = 0;  ///< Degrees, counter-clockwise.
    double rotateSpeed = 0;
};

}  // namespace hexwick
