// The boss rush: after each boss a chest to pick, and a wave that washes in the next board.
#pragma once

#include "app/scenes/BaseEndlessTimeScene.h"

namespace hexwick {

class EndlessSceneBoss final : public BaseEndlessTimeScene {
public:
    explicit EndlessSceneBoss(const BoosterTable& boosters);

private:
    double getLevelTime() const override;
    void onBoardBuilt() override;
    void gameWin() override;
    void treasurePopUpStart();
    void sceneChangeAnimation();
    Action sceneChangeFadeAnimation();
};

}  // namespace hexwick
