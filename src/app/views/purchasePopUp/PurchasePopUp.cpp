/*
 * Builds one tab of five pack rows at a time inside `page`; the tab buttons and balances stand
 * outside it and so outlast a rebuild. A tab press, a choice of payment type and, on the gem tab,
 * a changed gem balance all end in startAll(), which empties the page and makes it again from
 * `itemType` and the player's data. Whatever changed must therefore be stored before startAll()
 * runs.
 */
#include "app/views/purchasePopUp/PurchasePopUp.h"

#include "app/data/PlayerData.h"
#include "app/utils/App.h"
#include "app/utils/CommonEx.h"
#include "app/views/button/ButtonClick.h"
#include "app/views/purchasePopUp/PaymentTypeTable.h"

namespace hexwick {
namespace {

constexpr int ROW_COUNT = 5;
constexpr double LAST_ROW_Y = -150;
constexpr double TAB_Y = 302;
constexpr double BALANCE_Y = -250;

/// Only a phone has a store.
std::optional<StoreType> getChosenStore() {
    return isAndroid() || isWP8() ? getStoreType(playerData().getPaymentType()) : std::nullopt;
}

/// The chosen store's pack or, where its list has a gap, the catalogue's own.
const GemPack& getGemPack(std::size_t index, std::optional<StoreType> storeType) {
    // The catalogue itself may have no gap among the rows shown, since value() throws on an empty
    // entry.
    const std::optional<GemPack>& pack = myStoreData().getDiamondsTable(storeType).at(index);
    return pack ? *pack : myStoreData().getDiamondsTable().at(index).value();
}

// The store is looked up at the press, not when the row is built, and one lookup serves both the
// product and the store argument.
void purchaseGems(std::size_t index) {
    const std::optional<StoreType> storeType = getChosenStore();
    app().purchaseProduct(getGemPack(index, storeType).ProductId, storeType.value_or(StoreType{}),
                          playerData().getPaymentType());
}

}  // namespace

PurchasePopUp::PurchasePopUp(CardHost& scene, Goods itemType)
    : BaseShuNormalPopUp(scene, {430, 500}, 40),
      itemType(itemType),
      currentDiamond(playerData().getDiamond()),
      diamondButton(addTab(Goods::DIAMOND, "gem", -120)),
      coinButton(addTab(Goods::COIN, "coin", 10)),
      coinLabel(addBalance("#popup_bg_coin.png", -105)),
      diamondLabel(addBalance("#popup_bg_diamond.png", 105)),
      page(add<Node>()) {
    setUpClose();
    startAll();
    // Fills the balances before the first scheduled frame. `currentDiamond` was read in the
    // initialiser list, so an unchanged balance causes no second startAll() here.
    onFrameUpdate(0);
    scheduleUpdate();
    nodeStartAnimation();
}

ButtonClick& PurchasePopUp::addTab(Goods currency, std::string_view word, double x) {
    const std::string wordPicture = "button_icon_" + std::string(word);
    return add<ButtonClick>({.at = {x, TAB_Y}},
                            ButtonClickParams{.onClick = [this, currency] { clickOnTab(currency); },
                                              .bgImageOne = "button_bg_purchase_on.png",
                                              .bgImageTwo = "button_bg_purchase_off.png",
                                              .image = getCurrencyIcon(currency),
                                              .first = {-30, 0},
                                              .secondImageOne = wordPicture + "_on" + FONT_LANG() + ".png",
                                              .secondImageTwo = wordPicture + "_off" + FONT_LANG() + ".png",
                                              .second = {20, 0},
                                              .iconScale = 0.8});
}

CustomLabel& PurchasePopUp::addBalance(std::string_view plate, double x) {
    add<Sprite>({.at = {x, BALANCE_Y}}, plate);
    return add<CustomLabel>({.at = {x, BALANCE_Y - 4}}, AllFont::Small_Brown_Num);
}

void PurchasePopUp::clickOnTab(Goods input) {
    // exchange() stores the new tab, which startAll() reads, and gives back the old one, so a
    // press on the tab already showing rebuilds nothing.
    if (std::exchange(itemType, input) != input) startAll();
}

void PurchasePopUp::startAll() {
    coinButton.setBg(itemType == Goods::COIN);
    diamondButton.setBg(itemType == Goods::DIAMOND);
    page.removeAllChildren();
    const bool hasChooser = isWP8() && itemType == Goods::DIAMOND;
    if (hasChooser) startPaymentType(false);
    for (int location = 1; location <= ROW_COUNT; ++location)
        addBuyItemRow(location, hasChooser ? RowInterval::SMALL : RowInterval::BIG);
}

void PurchasePopUp::addBuyItemRow(int location, RowInterval interval) {
    const double spacing = interval == RowInterval::SMALL ? 75 : 90;
    // Rows stack upward from the last. BIG puts row 1 at -150 + 90 * 4 = 210; SMALL puts it at
    // -150 + 75 * 4 = 150, further below the chooser at 270.
    const Placement place{.at = {0, LAST_ROW_Y + spacing * (ROW_COUNT - location)}};
    const auto index = static_cast<std::size_t>(location - 1);
    if (itemType == Goods::COIN) {
        const StoreRow coins = myStoreData().getCoinsTable()[index];
        const Callback purchase = whileResting([this, coins] { buyGoods(scene, Goods::COIN, coins); });
        page.add<BuyItemPurchase>(place, PackRow{location, interval, purchase}, coins);
    } else {
        const Callback purchase = whileResting([index] { purchaseGems(index); });
        // The count is asked for without a store and the price with the chosen one, so the payment
        // type can alter the price shown but not the count.
        page.add<BuyItemPurchase>(place, PackRow{location, interval, purchase},
                                  getGemPack(index, std::nullopt).Count,
                                  getGemPack(index, getChosenStore()).Price);
    }
}

// Folding or unfolding replaces the chooser with a new one in the opposite state and leaves the
// rows alone.
void PurchasePopUp::startPaymentType(bool isOpen) {
    removeIfAny(paymentTypeTable);
    paymentTypeTable = page.add<PaymentTypeTable>(
        {.at = {0, 270}, .z = 1},
        PaymentChoice{.chosen = playerData().getPaymentType(),
                      .isOpen = isOpen,
                      .onFold = [this, isOpen] { startPaymentType(!isOpen); },
                      .onSelect = [this](std::string_view paymentType) { selectPaymentType(paymentType); }});
}

void PurchasePopUp::selectPaymentType(std::string_view paymentType) {
    if (paymentType != playerData().getPaymentType()) {
        playerData().setPaymentType(paymentType);
        playerData().save();
    }
    // Runs even when the type is unchanged, as it also folds the chooser again.
    startAll();
}

void PurchasePopUp::onFrameUpdate(double /*dt*/) {
    const int gems = playerData().getDiamond();
    coinLabel.setText(playerData().getCoin());
    diamondLabel.setText(gems);
    // The exchange comes first in the condition so that `currentDiamond` keeps up on the coin tab
    // too, where no rebuild follows.
    if (std::exchange(currentDiamond, gems) != gems && itemType == Goods::DIAMOND) startAll();
}

}  // namespace hexwick
