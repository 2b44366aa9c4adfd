/*
 * Builds a shop row with a picture on the left, the count in the middle and the price button on
 * the right, all below a line. The public constructor delegates to the protected one for that
 * line. The protected one leaves countNumber unset, so a derived row has to fill it before
 * setMyScale() uses it.
 */
#include "app/views/purchasePopUp/BuyItem.h"

#include "app/string/CustomLabel.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

BuyItem::BuyItem(double lineY) {
    add<Sprite>({.at = {0, lineY}}, "#popup_line_1.png");
}

BuyItem::BuyItem(Goods itemType, const StoreRow& bundle, Callback purchaseItem) : BuyItem(40) {
    addGoodsPicture(*this, getBigPicture(itemType), {-120, 0});
    countNumber =
        add<CustomLabel>({.at = {-40, -5}}, AllFont::Yellow_Blue, "+ " + std::to_string(bundle.Count));
    add<ButtonImageWordGuoDong>({.at = {100, -5}},
                                makePriceButton(bundle.Unit, bundle.Price, std::move(purchaseItem)));
}

void BuyItem::setMyScale(double scale) {
    setScale(scale);
    countNumber->setScale(countNumber->getFontScale() * scale);
}

}  // namespace hexwick
