// Asks whether the player really gives a level up, and its heart with it.
#pragma once

#include "app/views/popUp/BaseShuNormalPopUp.h"

namespace hexwick {

class LoseHeartPopUp final : public BaseShuNormalPopUp {
public:
    /// `onAccept` is called at the click, and `onLeft` when the card has gone.
    LoseHeartPopUp(CardHost& scene, bool isRetry, Callback onAccept, Callback onLeft);
};

}  // namespace hexwick
