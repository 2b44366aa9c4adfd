/*
 * Builds the two kinds of pack row on top of the line that BuyItem draws. Both public constructors
 * go through the private one, which places the shadow, the pack's picture and the count, and then
 * each adds its own button. The coin row takes its button from makePriceButton(), while the gem
 * row writes the given price text on it.
 */
#include "app/views/purchasePopUp/BuyItemPurchase.h"

#include "app/string/CustomLabel.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

constexpr Placement BUTTON_PLACE{.at = {120, -5}};
constexpr const char* BUTTON_PLATE = "#button_bg_green_small.png";

}  // namespace

// The location completes the picture's name: "#purchase_coin_" with location 2 gives
// "#purchase_coin_2.png". Close rows have their line at 30 instead of 40.
BuyItemPurchase::BuyItemPurchase(const PackRow& row, std::string_view picture, const std::string& count,
                                 double countX)
    : BuyItem(row.interval == RowInterval::SMALL ? 30 : 40) {
    add<Sprite>({.at = {-140, -20}}, "#purchase_shadow.png");
    add<Sprite>({.at = {-140, 5}}, std::string(picture) + std::to_string(row.location) + ".png");
    countNumber = add<CustomLabel>({.at = {countX, -5}}, AllFont::Yellow_Blue, count);
    countNumber->setScale(countNumber->getFontScale() * 0.75);
}

BuyItemPurchase::BuyItemPurchase(const PackRow& row, const StoreRow& coins)
    : BuyItemPurchase(row, "#purchase_coin_", "+" + std::to_string(coins.Count), -30) {
    // The button is a local copy, so its plate and first part can be changed for this row before
    // it is added.
    ButtonImageWordParams button = makePriceButton(coins.Unit, coins.Price, row.purchaseItem);
    button.bgImage = BUTTON_PLATE;
    button.first.x = -30;
    add<ButtonImageWordGuoDong>(BUTTON_PLACE, button);
}

BuyItemPurchase::BuyItemPurchase(const PackRow& row, int gems, const std::string& price)
    : BuyItemPurchase(row, "#purchase_diamond_", std::to_string(gems), -50) {
    add<Sprite>({.at = {20, -5}}, "#button_icon_gem_on" + FONT_LANG() + ".png");
    add<ButtonImageWordGuoDong>(
        BUTTON_PLACE,
        ButtonImageWordParams{
            .onClick = row.purchaseItem, .bgImage = BUTTON_PLATE, .word = price, .color = WordColor::GREEN});
}

}  // namespace hexwick
