// Explains a goal, a special bubble, a play item or a booster the first time that it matters.
#pragma once

#include "app/data/InstructionData.h"
#include "app/views/popUp/BaseShuNormalPopUp.h"

namespace hexwick {

class InstructionPopUp final : public BaseShuNormalPopUp {
public:
    InstructionPopUp(CardHost& scene, const InstructionCard& card);
};

}  // namespace hexwick
