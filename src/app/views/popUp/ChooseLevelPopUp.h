// A level's start card: its goal, the stars won so far, the boosters to take along, and the play button.
#pragma once

#include "app/views/popUp/BaseHengNormalPopUp.h"
#include "app/views/popUp/BoosterStrip.h"

namespace hexwick {

class ChooseLevelPopUp final : public BaseHengNormalPopUp {
public:
    /// `onComplete` is called when it has come to rest.
    ChooseLevelPopUp(CardHost& scene, int level, Callback onComplete);

    int getLevel() const { return level; }

private:
    void startGame();

    int level;
    BoosterStrip& boosters;
};

}  // namespace hexwick
