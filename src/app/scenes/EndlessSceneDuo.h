// The duo rush: wheel after wheel, with a reward for each that is cleared.
#pragma once

#include "app/scenes/BaseEndlessTimeScene.h"

namespace hexwick {

class EndlessSceneDuo final : public BaseEndlessTimeScene {
public:
    explicit EndlessSceneDuo(const BoosterTable& boosters);

private:
    double getLevelTime() const override;
    void gameWin() override;
    void sceneChangeAnimation();
};

}  // namespace hexwick
