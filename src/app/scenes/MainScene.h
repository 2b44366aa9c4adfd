// The title: the way to both modes, the settings, and the cards that greet a returning player.
#pragma once

#include "app/scenes/BaseScene.h"

namespace hexwick {

class MainScene final : public BaseScene {
public:
    MainScene();

    void onEnter() override;

private:
    void setUpBg();
    void setUpItems();
    void setUpButton();
    void setUpBottomItems();
    void setUpButtonBoard();
    void checkRate();
    void checkDiamondLost();
    void sceneClose() override;
};

}  // namespace hexwick
