// A play item on the item panel. A tap spends one and loads it as the next shot.
#pragma once

#include "app/views/button/ButtonStockItem.h"

namespace hexwick {

class HudScene;

class ButtonPlayItem final : public ButtonStockItem {
public:
    ButtonPlayItem(HudScene& scene, Goods item);

private:
    void onUse() override;

    HudScene& scene;
};

}  // namespace hexwick
