// A colour bubble in ice. Frozen, it matches nothing; a shot or a pop beside it thaws it, and over the next
// three turns it freezes again.
#pragma once

#include "app/bubbles/CoveredBubble.h"

namespace hexwick {

class BubbleIce final : public CoveredBubble {
public:
    explicit BubbleIce(BubbleTypeCode code) : CoveredBubble(code, "bubbles_ice_1.png") {}

    int getZorder() const override { return COVER_ZORDER; }
    bool isEveryTurnBubble() const override { return true; }
    BubbleTypeCode getValue() const override { return iceLevel == FROZEN ? getType() : getRealValue(); }

    /// One level more than a thaw, since the every-turn step of this very turn is still to come.
    void onAroundHit(PlayScene& scene, const AroundParams& /*shot*/) override {
        removeIce(scene, THAWED + 1);
    }
    void onAroundRemove(PlayScene& scene) override { removeIce(scene, THAWED); }
    void everyTurnAction(PlayScene& scene) override;
    bool onRemove(PlayScene& scene, RemoveQueue queue) override;
    void onRemoveAnimation(PlayScene& scene, bool withScore) override;

private:
    static constexpr int FROZEN = 1;
    static constexpr int THAWED = 4;

    void removeIce(PlayScene& scene, int level);
    void showLevel(int level);
    void onAttachRemoveAnimation() override;

    int iceLevel = FROZEN;
};

}  // namespace hexwick
