// The item shop: one play item or booster, what it does, how many are owned, and its three bundles.
#pragma once

#include "app/views/popUp/BaseHengNormalPopUp.h"

namespace hexwick {

class BuyItemPopUp final : public BaseHengNormalPopUp {
public:
    BuyItemPopUp(CardHost& scene, Goods key);

private:
    void setUpMain();
    void addAllItemRow();
    void onFrameUpdate(double dt) override;

    Goods itemType;
    int currentItemAmount;
    Handle<CustomLabel> amountLabel;
};

}  // namespace hexwick
