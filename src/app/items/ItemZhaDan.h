// The Bomb: it blasts its own cell and all its neighbours.
#pragma once

#include "app/items/ItemBase.h"

namespace hexwick {

class ItemZhaDan final : public ItemBase {
public:
    ItemZhaDan() : ItemBase(ItemType::ZHADAN) {}

    RowColTable onRemoveMethod(PlayScene& scene) override;
    void onRemoveAnimation(PlayScene& scene, bool withScore) override;
};

}  // namespace hexwick
