// A booster on a start card. A tap chooses it for the coming play, or takes the choice back; the card
// spends it when the play starts.
#pragma once

#include "app/views/button/ButtonStockItem.h"

namespace hexwick {

class ButtonBoosterItem final : public ButtonStockItem {
public:
    ButtonBoosterItem(SceneHost& host, Goods booster);

    bool getEnable() const { return numEnable.isVisible(); }

private:
    void onUse() override { numEnable.setVisible(!getEnable()); }
    bool showsNumber() const override { return !getEnable(); }

    Node& numEnable;
};

}  // namespace hexwick
