// A colour bubble in a shell. It matches as its colour, but its first removal only breaks the shell.
#pragma once

#include "app/bubbles/CoveredBubble.h"

namespace hexwick {

class BubbleHard final : public CoveredBubble {
public:
    explicit BubbleHard(BubbleTypeCode code) : CoveredBubble(code, "bubbles_hard.png") {}

    BubbleTypeCode getValue() const override { return getRealValue(); }
    bool onRemove(PlayScene& scene, RemoveQueue queue) override;
    void onRemoveAnimation(PlayScene& scene, bool withScore) override { popWithoutSwell(scene, withScore); }

private:
    void onAttachRemoveAnimation() override;
};

}  // namespace hexwick
