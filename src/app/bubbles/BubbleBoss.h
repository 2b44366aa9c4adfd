// One of the unseen cells under a sea monster or a big boss. It passes every touch on to the board.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class BubbleBoss final : public BubbleBase {
public:
    explicit BubbleBoss(BubbleTypeCode code);

    void onAroundHit(PlayScene& scene, const AroundParams& shot) override;
    bool onRemove(PlayScene& scene, RemoveQueue queue) override;
};

}  // namespace hexwick
