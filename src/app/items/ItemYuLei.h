// The Torpedo: it never bounces and never lands, but flies straight on through all that it touches.
#pragma once

#include "app/items/ItemBase.h"

namespace hexwick {

class ItemYuLei final : public ItemBase {
public:
    ItemYuLei() : ItemBase(ItemType::YULEI) {}

    void afterShoot() override;
    bool onMoveBoard(PlayScene& scene, RowCol hit) override;
    bool onCollisionWall() const override { return false; }
    bool onCollisionTop() const override { return false; }

    /// However its run ends, it counts as one bursting shot.
    void onDestory(PlayScene& scene) override;
};

}  // namespace hexwick
