// Sells a full set of hearts for gems.
#pragma once

#include "app/views/popUp/BaseShuNormalPopUp.h"
#include "app/views/popUp/Checkout.h"

namespace hexwick {

class FillHeartPopUp final : public BaseShuNormalPopUp {
public:
    explicit FillHeartPopUp(CardHost& scene);

private:
    void accept();

    DailyOffer offer{Offer::HEART};
};

}  // namespace hexwick
