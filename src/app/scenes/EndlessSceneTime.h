// The time rush: one board that grows upward for the whole run, with a reward for each higher stage.
#pragma once

#include "app/scenes/BaseEndlessTimeScene.h"

namespace hexwick {

class EndlessSceneTime final : public BaseEndlessTimeScene {
public:
    explicit EndlessSceneTime(const BoosterTable& boosters)
        : BaseEndlessTimeScene(EndlessMode::TIMERUSH, boosters) {}

private:
    static constexpr double START_TIME = 120;

    double getLevelTime() const override { return START_TIME; }
};

}  // namespace hexwick
