// Pays a player back for lost gems, one and a half times over, the moment that it is made.
#pragma once

#include "app/views/popUp/BaseShuNormalPopUp.h"

namespace hexwick {

class AddDiamondPopUp final : public BaseShuNormalPopUp {
public:
    /// `index` is the row of LostDiamondData that this settles.
    AddDiamondPopUp(CardHost& scene, int lostGems, int index);
};

}  // namespace hexwick
