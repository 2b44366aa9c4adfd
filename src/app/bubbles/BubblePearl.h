// The clam. On one turn it opens and grows a colour bubble; on the next it sends that into an empty cell.
#pragma once

#include "app/bubbles/FallingCreature.h"

namespace hexwick {

class PlayBoard;

class BubblePearl final : public FallingCreature {
public:
    explicit BubblePearl(BubbleTypeCode code) : FallingCreature(code) {}

    void everyTurnAction(PlayScene& scene) override;
    void onDrop(PlayScene& scene, DropDirection direction) override;
    void onDestory(PlayScene& scene) override;

private:
    void open(const BubbleTypeTable& colors);
    void release(PlayBoard& board);

    Handle<Piece> newBubble;
    Handle<Node> lightAnimation;  ///< Beside it in the batch, so that it shines over the neighbours.
};

}  // namespace hexwick
