// The Blitz: an electric bubble that is shot, and fires as it lands.
#pragma once

#include "app/bubbles/BubbleDianCi.h"

namespace hexwick {

class ItemDianCi final : public BubbleDianCi {
public:
    ItemDianCi();

    std::optional<ItemType> getItemType() const override { return ItemType::DIANCI; }
    BubbleTypeCode getValue() const override { return Level::BUBBLE_SPE_DIANCI; }
    RowColTable onRemoveMethod(PlayScene& scene) override;
};

}  // namespace hexwick
