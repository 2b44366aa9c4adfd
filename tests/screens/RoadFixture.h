// A game on the road from the title to a level, and what a player does along it.
#pragma once

#include "CardFixture.h"
#include "app/scenes/LevelScene.h"
#include "app/views/levelScene/ScrollNode.h"
#include "app/views/story/BaseStoryNode.h"
#include "app/views/teachNode/BaseTeachNode.h"
#include "engine/scene/Stage.h"

namespace hexwick {

struct RoadGame : TestGame {
    using TestGame::TestGame;

    template <class T>
    bool isIn() {
        return dynamic_cast<T*>(&getScene()) != nullptr;
    }

    BaseScene& scene() { return dynamic_cast<BaseScene&>(getScene()); }

    /// Long enough for a click to arrive, and for the card or the fade that it starts.
    void click(const Node& button) {
        tap(button);
        runFor(1.5);
    }

    /// Shows the map of a player who has got as far as `currentLevel`, and waits out the fade.
    void visitMap(int currentLevel, const LevelSceneParams& params = {}) {
        playerData().setCurrentLevel(currentLevel);
        getApp().enterLevelScene(params);
        require([] { return !engine().stage().isFading(); });
    }

    LevelButton& getLevelButton(int level) {
        const auto buttons = findAll<LevelButton>(getScene());
        return *buttons.at(static_cast<std::size_t>(level - buttons.at(0)->getLevel()));
    }

    /// Where the tutorial's finger points next.
    Vec2 waitForFinger() {
        const Handle<BaseTeachNode> tutorial = waitFor<BaseTeachNode>();
        require([&] { return tutorial->getTarget().has_value(); });
        return *tutorial->getTarget();
    }

    /// Turns every page of the story, calling `onPage` when each stands still.
    void readStory(const Callback& onPage = [] {}) {
        const Handle<BaseStoryNode> story = waitFor<BaseStoryNode>();
        const auto waitForPage = [&] { require([&] { return !story || story->isWaiting(); }); };
        for (waitForPage(); story; waitForPage()) {
            onPage();
            const Node& next = *findAll<ButtonNormalSmall>(*story).at(0);
            tap(next);
            require([&] { return !story->isWaiting(); });
        }
    }
};

}  // namespace hexwick
