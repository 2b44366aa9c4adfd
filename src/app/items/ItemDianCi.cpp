/*
 * Lets an electric bubble serve as a shot: it bears the item's type, but still gives the bubble's
 * value.
 */
#include "app/items/ItemDianCi.h"

#include "app/play/PlayScene.h"

namespace hexwick {

ItemDianCi::ItemDianCi() : BubbleDianCi(Level::BUBBLE_SPE_DIANCI) {
    setType(static_cast<BubbleTypeCode>(ItemType::DIANCI));
}

RowColTable ItemDianCi::onRemoveMethod(PlayScene& scene) {
    scene.getBoard()->setItemComboFlag();
    fire(scene);
    return {};
}

}  // namespace hexwick
