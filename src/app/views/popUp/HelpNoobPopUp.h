// Offers one marked-down pack, drawn at random, to a player who is stuck on a level.
#pragma once

#include "app/data/DiscountData.h"
#include "app/views/popUp/BaseHengNormalPopUp.h"

namespace hexwick {

class HelpNoobPopUp final : public BaseHengNormalPopUp {
public:
    explicit HelpNoobPopUp(CardHost& scene);

    const DiscountRow& getData() const { return pack; }

private:
    void setUpItems();
    void setUpButton();
    void accept();

    DiscountRow pack;
};

}  // namespace hexwick
