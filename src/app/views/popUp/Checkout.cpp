/*
 * Takes the money and hands over the goods for the cards that sell. buyGoods handles a bundle with
 * a fixed price in its own currency, while DailyOffer sells for gems at a price read from a
 * discount ladder. Both charge first and stop if that fails, so nothing is credited unpaid, and
 * both save after the last change. The other functions build the buttons and pictures that such
 * cards show.
 */
#include "app/views/popUp/Checkout.h"

#include "app/data/DiscountLadder.h"
#include "app/data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

// Brings the stored entry up to today's date and answers its stage. It writes and saves only if
// the entry changed, so opening a card whose entry is already current costs no save.
int openLadder(Offer offer) {
    const DiscountEntry stored = playerData().getPurchaseDiscountTable(offer);
    const DiscountEntry entry = DiscountLadder::open(stored, engine().clock().today());
    if (entry != stored) {
        playerData().setPurchaseDiscountTable(offer, entry);
        playerData().save();
    }
    return entry.Stage;
}

}  // namespace

bool buyGoods(CardHost& scene, Goods goods, const StoreRow& bundle) {
    if (!playerData().spend(bundle.Unit, bundle.Price)) {
        // The empty callback means that nothing further happens here when the player turns the
        // shop down.
        scene.notEnoughPopUpStart(bundle.Unit, {});
        return false;
    }
    playerData().addGoods(goods, bundle.Count);
    playerData().addPurchaseItemData(
        {goods, scene.getPurchaseLevel(goods), bundle.Count, bundle.Unit, bundle.Price});
    playerData().save();
    return true;
}

std::string getCurrencyIcon(Goods currency) {
    // Whatever is not COIN gets the gem's icon.
    return currency == Goods::COIN ? "#icon_coin.png" : "#icon_diamond.png";
}

ButtonImageWordParams makePriceButton(Goods currency, int price, Callback onClick) {
    return {.onClick = std::move(onClick),
            .bgImage = "#button_bg_green_mid.png",
            .image = getCurrencyIcon(currency),
            .first = {-40, 0},
            .word = std::to_string(price),
            .second = {20, 0},
            .color = WordColor::GREEN};
}

ButtonImageWordParams makeGemButton(std::string word, double iconX, Callback onClick) {
    return {.onClick = std::move(onClick),
            .bgImage = "#button_bg_yellow.png",
            .image = getCurrencyIcon(Goods::DIAMOND),
            .first = {iconX, 2},
            .word = std::move(word),
            .second = {22, 2}};
}

void addGoodsPicture(Node& parent, std::string_view picture, Vec2 at) {
    parent.add<Sprite>({.at = at}, "#popup_bg_item.png");
    parent.add<Sprite>({.at = at, .scale = 0.4}, picture);
}

void addDiscountBadge(Node& card, int discount, Vec2 at) {
    // The number is part of the picture's name, so 33 asks for "#icon_33.png", and a frame must
    // exist for each discount passed in. Only 66 is drawn at 0.8.
    card.add<Sprite>({.at = at, .z = 100, .scale = discount == 66 ? 0.8 : 0.7},
                     "#icon_" + std::to_string(discount) + ".png");
}

// `sale` is declared before `price` and so is initialized first, which the price needs because it
// is worked out from the stage. The offer's table must have at least one row, and only its first
// row sets the base price.
DailyOffer::DailyOffer(Offer offer)
    : sale{offer, openLadder(offer)},
      price(DiscountLadder::getPrice(sale, myStoreData().getItemTable(offer).front().Price)) {}

void DailyOffer::addBadge(Node& card, Vec2 at) const {
    if (const std::optional<int> discount = DiscountLadder::getDiscount(sale.stage))
        addDiscountBadge(card, *discount, at);
}

// Charges the price fixed when the card was made, even if the day has changed since. `deliver`
// runs after the payment and before the save, so it need not save by itself.
bool DailyOffer::buy(const Callback& deliver) const {
    PlayerData& player = playerData();
    if (!player.spend(Goods::DIAMOND, price)) return false;
    deliver();
    // The entry and the date are read afresh, not taken from `sale`, so a purchase after midnight
    // steps the ladder by the new day.
    player.setPurchaseDiscountTable(
        sale.offer,
        DiscountLadder::afterPurchase(player.getPurchaseDiscountTable(sale.offer), engine().clock().today()));
    player.save();
    return true;
}

}  // namespace hexwick
