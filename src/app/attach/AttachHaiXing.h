// The starfish. The bubble that it sits on matches nothing. Every turn it steps to a neighbour, and it splits
// onto a colour shot that lands beside it without bursting.
#pragma once

#include "app/model/IdleHabit.h"
#include "app/play/Attachment.h"
#include "app/play/Hex.h"

namespace hexwick {

class PlayBoard;
class PlayScene;

class AttachHaiXing final : public Attachment {
public:
    /// Puts a new one, not yet registered, on a cell.
    static AttachHaiXing& addTo(PlayBoard& board, PlayScene& scene, RowCol cell);
    explicit AttachHaiXing(PlayScene& scene);

    BubbleTypeCode getFakeValue() const override { return Level::BUBBLE_SPE_MUBAN; }
    void initial() override { blink.start(); }
    void move() override;
    void onAroundHit(const AroundParams& shot) override;
    void removeAnimation() override;

private:
    void moveTo(Direction direction);
    /// It neither steps nor splits until the flash is over; `then` follows.
    void splitAnimation(Callback then);
    void settle();

    PlayScene& scene;
    IdleHabit blink;
    Handle<Node> cover;  ///< The flash.
};

}  // namespace hexwick
