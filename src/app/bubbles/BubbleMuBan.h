// A plank. It matches nothing, and only a blast breaks it.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class BubbleMuBan final : public BubbleBase {
public:
    explicit BubbleMuBan(BubbleTypeCode code) : BubbleBase(code) {}

    void onRemoveAnimation(PlayScene& scene, bool withScore) override {
        pop(scene, withScore, wait(0), "animation_wood_break", 3);
    }
};

}  // namespace hexwick
