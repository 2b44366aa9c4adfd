// The goal of a level, shown for a moment before play. The scene closes it.
#pragma once

#include "app/data/LevelDataTable.h"
#include "app/views/popUp/BaseShuNormalPopUp.h"

namespace hexwick {

class TargetPopUp final : public BaseShuNormalPopUp {
public:
    TargetPopUp(CardHost& scene, const LevelDataTable& record);
};

}  // namespace hexwick
