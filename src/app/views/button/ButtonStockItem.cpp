/*
 * Shows the stock of one item and routes the click: to `onUse()` while there is some, to the
 * scene's item shop when there is none, and nowhere while it is locked. The lock is read once, at
 * construction, but the amount is read afresh on each frame and click.
 */
#include "app/views/button/ButtonStockItem.h"

#include "app/data/PlayerData.h"
#include "app/string/CustomLabel.h"
#include "app/views/button/SceneHost.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

ButtonStockItem::ButtonStockItem(SceneHost& host, Goods name, const Look& look)
    : ButtonBaseSmall([this] { onClick(); }),
      host(host),
      name(name),
      unlock(playerData().getItem(name).unlock) {
    add<Sprite>({}, std::string(look.plate) + (unlock ? "_on.png" : "_off.png"));
    // A locked button stops here and schedules no updates, so `showStock()` never meets the unset
    // handles.
    if (!unlock) return;
    add<Sprite>({.scale = look.pictureScale}, getBigPicture(name));
    number = add<CustomLabel>({.at = look.stockPosition}, AllFont::White_Blue_Num);
    plus = add<Sprite>({.at = look.stockPosition, .scale = look.plusScale}, "#button_add_1.png");
    // `showsNumber()` is virtual and the derived part isn't built yet, so the first showing passes
    // true outright.
    showStock(true);
    scheduleUpdate();
}

void ButtonStockItem::onClick() {
    if (!unlock) return;
    if (playerData().getAmount(name) > 0) return onUse();
    host.buyItemPopUpStart(name);
}

void ButtonStockItem::onFrameUpdate(double /*dt*/) {
    showStock(showsNumber());
}

void ButtonStockItem::showStock(bool withNumber) {
    const int amount = playerData().getAmount(name);
    number->setText(amount);
    number->setVisible(amount > 0 && withNumber);
    // The plus follows the amount alone, even while a subclass hides the number.
    plus->setVisible(amount <= 0);
}

}  // namespace hexwick
