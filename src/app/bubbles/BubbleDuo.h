// The hub of a rudder. Nothing removes it; when the won board falls, it flies to the top bar.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class BubbleDuo final : public BubbleBase {
public:
    explicit BubbleDuo(BubbleTypeCode code) : BubbleBase(code) {}

    int getZorder() const override { return CREATURE_ZORDER; }
    bool onRemove(PlayScene& /*scene*/, RemoveQueue /*queue*/) override { return false; }
    void onDrop(PlayScene& scene, DropDirection direction) override;
};

}  // namespace hexwick
