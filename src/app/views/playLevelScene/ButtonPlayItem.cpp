/*
 * Checks that the launcher can take the item, then pays for it, then loads it. A tap during a move
 * is queued and goes through all the checks again when its turn comes.
 */
#include "app/views/playLevelScene/ButtonPlayItem.h"

#include "app/data/PlayerData.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/HudScene.h"
#include "app/views/playLevelScene/ScoreBase.h"

namespace hexwick {

ButtonPlayItem::ButtonPlayItem(HudScene& scene, Goods item)
    : ButtonStockItem(
          scene.getHost(), item,
          {.plate = "#button_play_bg", .pictureScale = 0.3, .stockPosition = {22, -20}, .plusScale = 0.8}),
      scene(scene) {}

// Nothing is spent until the launcher can take the item.
void ButtonPlayItem::onUse() {
    BubbleShooter& launcher = scene.controlItem->getBubbleShooter();
    if (launcher.isMoving()) return launcher.addToActionTable([this] { onUse(); });

    const auto type = static_cast<ItemType>(GoodsType[getName()].Index);
    // `isReady` is asked first because it guarantees a shot in the first slot to compare with. An
    // item of the same type already waiting there ends the tap before anything is spent.
    if (!launcher.isReady() || launcher.getShootBubble()->getItemType() == type) return;
    if (!playerData().spend(getName(), 1)) return;
    playerData().addUseItemData({getName(), scene.getLevel()});
    playerData().save();
    scene.score->setUseItem();
    launcher.useItem(type);
}

}  // namespace hexwick
