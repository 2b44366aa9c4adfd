// The button of a play item or a booster: its picture and the player's stock, a plus when there is none
// (a tap then opens the item shop), or a bare plate while it is locked.
#pragma once

#include <string_view>

#include "app/data/Goods.h"
#include "app/views/button/ButtonBase.h"

namespace hexwick {

class CustomLabel;
class SceneHost;

class ButtonStockItem : public ButtonBaseSmall {
public:
    Goods getName() const { return name; }

protected:
    struct Look {
        std::string_view plate;  ///< "_on.png" or "_off.png" follows.
        double pictureScale;
        Vec2 stockPosition;
        double plusScale;
    };

    ButtonStockItem(SceneHost& host, Goods name, const Look& look);

    /// A click while it is unlocked and in stock.
    virtual void onUse() = 0;
    virtual bool showsNumber() const { return true; }

    void onClick();

private:
    void onFrameUpdate(double dt) final;
    void showStock(bool withNumber);

    SceneHost& host;
    Goods name;
    bool unlock;
    Handle<CustomLabel> number;
    Handle<Node> plus;
};

}  // namespace hexwick
