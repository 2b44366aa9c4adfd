// A game whose scene holds nothing but cards, and the taps that a player makes on them.
#pragma once

#include "app/data/PlayerData.h"
#include "app/scenes/BaseScene.h"
#include "app/views/button/ButtonImage.h"
#include "engine/Engine.h"
#include "support/game/TestGame.h"

namespace hexwick {

/// Counts the touches and back keys that no card has taken.
class CardScene final : public BaseScene {
public:
    CardScene() {
        add<Node>({.at = screenCenter()}, screenSize()).setTouchHandler([this](const Touch&) {
            ++touches;
            return false;
        });
    }

    using BaseScene::open;

    int touches = 0;
    int backKeys = 0;

private:
    void sceneClose() override { ++backKeys; }
};

struct CardGame : TestGame {
    using TestGame::TestGame;

    CardScene& scene = show(std::make_unique<CardScene>());
};

}  // namespace hexwick
