// What a level and the three rushes share: the drop field, the aim line and the shot control, the music,
// fever time and the pause menu. A scene builds its score keeper first, and then `setUpNormalElement`.
#pragma once

#include "app/scenes/BaseScene.h"
#include "app/views/playLevelScene/HudScene.h"

namespace hexwick {

class HeroMode;

class BasePlayScene : public BaseScene, public HudScene {
public:
    Node& getNode() final { return *this; }
    SceneHost& getHost() final { return *this; }

    PlayedLevel getPurchaseLevel(Goods /*goods*/) const final { return getLevel(); }

    bool isHeroMode() const final { return heroModeOn; }
    void startHeroMode() override;
    void heroModeAnimation() final;
    /// Harmless when there is no fever time to end.
    void endHeroMode() final;

    void pausePopUpStart();

protected:
    static constexpr int BUBBLE_BOARD_ZORDER = 600;
    static constexpr int SCORE_BAR_ZORDER = 1000;
    static constexpr int SCORE_ZORDER = 1400;

    /// The play music starts after `musicDelay` seconds, when the opening's jingle is over.
    BasePlayScene(const BoosterTable& boosters, double musicDelay);

    /// Puts up one of the seven backgrounds, in place of any other.
    void setUpBg(int number);
    /// Leaves the controls switched off.
    void setUpNormalElement();
    /// The two first bumpers, and the launcher's first load.
    void startLauncher();

    /// The pause menu's quit or retry button.
    virtual void quitPopUpStart(bool isRetry) = 0;
    virtual void onPauseOpened() {}
    virtual void onPauseClosed() {}

private:
    void sceneClose() final { pausePopUpStart(); }
    void startHeroModeTitleAnimation();

    Handle<Node> bg;
    Handle<HeroMode> heroMode;  ///< The backdrop, which outlasts fever time by its fade.
    bool heroModeOn = false;
};

}  // namespace hexwick
