// A colour bubble in a cloud. It matches nothing until a bubble is put beside it or pops there.
#pragma once

#include "app/bubbles/CoveredBubble.h"

namespace hexwick {

class BubbleYun final : public CoveredBubble {
public:
    explicit BubbleYun(BubbleTypeCode code) : CoveredBubble(code, "bubbles_cloud.png") {}

    int getZorder() const override { return COVER_ZORDER; }
    BubbleTypeCode getValue() const override { return isCovered() ? getType() : getRealValue(); }
    void onAroundPut(PlayScene& scene) override { removeYun(scene); }
    void onAroundRemove(PlayScene& scene) override { removeYun(scene); }
    void onRemoveAnimation(PlayScene& scene, bool withScore) override;

private:
    void removeYun(PlayScene& scene);
    void onAttachRemoveAnimation() override;
};

}  // namespace hexwick
