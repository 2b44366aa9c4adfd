// The card of a lost level: how much of the goal was done, and a button to try again.
#pragma once

#include "app/data/LevelDataTable.h"
#include "app/views/popUp/BaseHengNormalPopUp.h"

namespace hexwick {

class LosePopUp final : public BaseHengNormalPopUp {
public:
    LosePopUp(CardHost& scene, const LevelDataTable& record, int currentTarget, Callback onRetry);
};

}  // namespace hexwick
