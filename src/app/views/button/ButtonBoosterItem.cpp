/*
 * Lays one more picture over a stock button and uses its visibility as the record of the choice,
 * which starts as not made.
 */
#include "app/views/button/ButtonBoosterItem.h"

#include "engine/scene/Sprite.h"

namespace hexwick {

ButtonBoosterItem::ButtonBoosterItem(SceneHost& host, Goods booster)
    : ButtonStockItem(
          host, booster,
          {.plate = "#button_booster_bg", .pictureScale = 0.5, .stockPosition = {32, -32}, .plusScale = 1}),
      numEnable(add<Sprite>({}, "#button_booster_enable.png")) {
    numEnable.setVisible(false);
}

}  // namespace hexwick
