// What a card may ask of the scene that shows it. What follows from a card's own outcome, it is given as a
// callback when it is opened.
#pragma once

#include "app/data/PlayedLevel.h"
#include "app/views/button/SceneHost.h"
#include "engine/action/Action.h"

namespace hexwick {

class CardHost : public SceneHost {
public:
    /// Says that the currency is short, and offers the shop. `onReject` follows its close button.
    virtual void notEnoughPopUpStart(Goods currency, Callback onReject) = 0;

    /// The level that a purchase of these goods is reported under.
    virtual PlayedLevel getPurchaseLevel(Goods goods) const = 0;

protected:
    ~CardHost() = default;
};

}  // namespace hexwick
