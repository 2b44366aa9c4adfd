// The extra-time bubble of the rushes: ten more seconds for a shot that lands beside it, or a blast.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class BubbleAddTime final : public BubbleBase {
public:
    explicit BubbleAddTime(BubbleTypeCode code) : BubbleBase(code) {}

    void onAroundPut(PlayScene& scene) override;
    bool onRemove(PlayScene& scene, RemoveQueue queue) override;

private:
    void collect(PlayScene& scene);
    void payOut(PlayScene& scene);
};

}  // namespace hexwick
