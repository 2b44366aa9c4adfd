// The map of the level mode, and the road from a chosen level to its start card: a booster that is due, the
// level's story, the booster's card and its tutorial.
#pragma once

#include "app/scenes/BaseScene.h"
#include "app/utils/SceneParams.h"

namespace hexwick {

class LevelScene final : public BaseScene {
public:
    explicit LevelScene(const LevelSceneParams& params);

    void enterLevel(int level);

private:
    void setUpButtonBoard();
    void setUpButton(int mapIndex);
    void followLoss(int level, bool isRetry);

    void chooseLevelPopUpStart(int level, Callback onComplete = {});
    bool checkInstruction(int level);
    void storyStart(int story);
    void storyClose(int story);
    void sceneClose() override;
};

}  // namespace hexwick
