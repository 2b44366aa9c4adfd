// A rush's start card: its picture, the boosters to take along, and the play button. It costs no heart.
#pragma once

#include "app/views/popUp/BaseHengNormalPopUp.h"

namespace hexwick {

class BoosterStrip;

class EndlessChooseLevelPopUp final : public BaseHengNormalPopUp {
public:
    EndlessChooseLevelPopUp(CardHost& scene, EndlessMode mode);

private:
    void startGame() const;

    EndlessMode mode;
    BoosterStrip& boosters;
};

}  // namespace hexwick
