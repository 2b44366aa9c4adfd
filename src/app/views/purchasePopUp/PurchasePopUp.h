// The shop: a tab of coin packs for gems, a tab of gem packs for real money, and the two balances.
#pragma once

#include "app/views/popUp/BaseShuNormalPopUp.h"
#include "app/views/purchasePopUp/BuyItemPurchase.h"

namespace hexwick {

class ButtonClick;

class PurchasePopUp final : public BaseShuNormalPopUp {
public:
    /// `itemType` is the currency whose tab shows.
    PurchasePopUp(CardHost& scene, Goods itemType);

    Goods getItemType() const { return itemType; }
    void clickOnTab(Goods input);

private:
    ButtonClick& addTab(Goods currency, std::string_view word, double x);
    CustomLabel& addBalance(std::string_view plate, double x);

    /// Builds the tab that shows, in place of what was there.
    void startAll();
    void addBuyItemRow(int location, RowInterval interval);
    void startPaymentType(bool isOpen);
    void selectPaymentType(std::string_view paymentType);
    void onFrameUpdate(double dt) override;

    Goods itemType;
    int currentDiamond;
    ButtonClick& diamondButton;
    ButtonClick& coinButton;
    CustomLabel& coinLabel;
    CustomLabel& diamondLabel;
    Node& page;  ///< Holds the rows and the chooser.
    Handle<Node> paymentTypeTable;
};

}  // namespace hexwick
