// Tells the player that coins or gems are short, and offers to buy some.
#pragma once

#include "app/views/popUp/BaseShuNormalPopUp.h"

namespace hexwick {

/// Either function runs when the card has gone. After the back key neither does.
struct NotEnoughParams {
    Goods itemName;
    Callback acceptFunction{};
    Callback rejectFunction{};
};

class NotEnoughPopUp final : public BaseShuNormalPopUp {
public:
    NotEnoughPopUp(CardHost& scene, NotEnoughParams params);

private:
    void onCloseButton() override { leave(params.rejectFunction); }

    NotEnoughParams params;
};

}  // namespace hexwick
