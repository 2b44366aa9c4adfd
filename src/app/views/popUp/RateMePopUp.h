// Asks the player to rate the game.
#pragma once

#include "app/views/popUp/BaseHengNormalPopUp.h"

namespace hexwick {

class RateMePopUp final : public BaseHengNormalPopUp {
public:
    explicit RateMePopUp(CardHost& scene);

private:
    void rate();
};

}  // namespace hexwick
