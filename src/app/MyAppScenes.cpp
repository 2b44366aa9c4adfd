// Every change of scene.
#include "app/MyApp.h"
#include "app/scenes/EndlessScene.h"
#include "app/scenes/EndlessSceneBoss.h"
#include "app/scenes/EndlessSceneDuo.h"
#include "app/scenes/EndlessSceneTime.h"
#include "app/scenes/LevelScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/PlayLevelScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace hexwick {
namespace {

constexpr Fade SCENE_FADE{.seconds = 0.6, .through = WHITE};

}  // namespace

// The other methods here all end in this one, which gives them the same fade and hands the scene's
// ownership to the stage. The new scene is already constructed when it arrives, so its constructor
// runs before the stage is asked to replace the old one.
void MyApp::enterScene(std::unique_ptr<Scene> scene) {
    platform.stage().replaceScene(std::move(scene), SCENE_FADE);
}

void MyApp::enterMainScene() {
    enterScene(std::make_unique<MainScene>());
}

void MyApp::enterLevelScene(const LevelSceneParams& params) {
    enterScene(std::make_unique<LevelScene>(params));
}

void MyApp::enterPlayLevelScene(int i, const BoosterTable& gameBoosterTable) {
    // The number is resolved to its level table here, and the scene gets the table instead of the
    // number. The levels must therefore be loaded first, which `loadResources` does.
    enterScene(std::make_unique<PlayLevelScene>(levelData().getLevelTable(i), gameBoosterTable));
}

void MyApp::enterEndlessScene(const EndlessSceneParams& params) {
    enterScene(std::make_unique<EndlessScene>(params));
}

void MyApp::enterEndlessSceneBoss(const BoosterTable& gameBoosterTable) {
    enterScene(std::make_unique<EndlessSceneBoss>(gameBoosterTable));
}

void MyApp::enterEndlessSceneTime(const BoosterTable& gameBoosterTable) {
    enterScene(std::make_unique<EndlessSceneTime>(gameBoosterTable));
}

void MyApp::enterEndlessSceneDuo(const BoosterTable& gameBoosterTable) {
    enterScene(std::make_unique<EndlessSceneDuo>(gameBoosterTable));
}

}  // namespace hexwick
