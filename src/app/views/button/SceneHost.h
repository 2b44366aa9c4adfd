// What buttons, the HUD and the map may ask of whichever scene they stand in.
#pragma once

#include "app/data/GlobalData.h"

namespace hexwick {

class SceneHost {
public:
    /// The scene's one dim layer, which also takes every touch. It is not counted: one close ends it.
    virtual void blackLayerStart(int zorder = BLACK_ZORDER) = 0;
    virtual void blackLayerClose() = 0;

    /// An unseen layer over everything, which stays until every start has had its close.
    virtual void noTouchLayerStart() = 0;
    virtual void noTouchLayerClose() = 0;

    /// The item shop, for a play item or a booster.
    virtual void buyItemPopUpStart(Goods key) = 0;
    /// The shop, on the tab of a currency. If it is open already it only turns to that tab.
    virtual void purchasePopUpStart(Goods input) = 0;
    void purchaseCoinPopUpStart() { purchasePopUpStart(Goods::COIN); }
    void purchaseDiamondPopUpStart() { purchasePopUpStart(Goods::DIAMOND); }

    virtual void fillHeartPopUpStart() = 0;
    virtual void rateMePopUpStart() = 0;

protected:
    ~SceneHost() = default;
};

}  // namespace hexwick
