// Poison. It matches as its colour, but every shot that lands beside it costs three more.
#pragma once

#include "app/bubbles/TintedBubble.h"

namespace hexwick {

class BubbleDu final : public TintedBubble {
public:
    explicit BubbleDu(BubbleTypeCode code) : TintedBubble(code, "bubbles_du.png") {}

    void onAroundPut(PlayScene& scene) override;
    void onRemoveAnimation(PlayScene& scene, bool withScore) override;
};

}  // namespace hexwick
