// The Joker: it bursts every group that any colour would complete in its cell.
#pragma once

#include "app/items/ItemBase.h"

namespace hexwick {

class ItemBaiDa final : public ItemBase {
public:
    ItemBaiDa() : ItemBase(ItemType::BAIDA) {}

    RowColTable onRemoveMethod(PlayScene& scene) override;
};

}  // namespace hexwick
