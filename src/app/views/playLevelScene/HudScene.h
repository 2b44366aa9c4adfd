// The play scene as the launcher, the score keeper and the rest of the HUD see it: they reach one another
// through its fields, which the scene fills as it builds them.
#pragma once

#include "app/data/PlayedLevel.h"
#include "app/play/PlayScene.h"
#include "app/views/playLevelScene/GameConfig.h"

namespace hexwick {

class AimingLine;
class BubbleBoard;
class ControlItem;
class PhysicalWorldNode;
class SceneHost;
class ScoreBase;

class HudScene : public PlayScene {
public:
    PlayBoard* getBoard() const final;
    ScoreKeeper& getScore() const final;
    Launcher& getLauncher() const final;
    Shots& getShots() const final;
    DropField& getDropField() const final;
    void setAllTouchEnabled(bool enable) final;

    virtual SceneHost& getHost() = 0;
    virtual PlayedLevel getLevel() const = 0;

    /// The end check. The drop field runs it every frame.
    virtual void checkGameWin(double dt) = 0;

    /// Fever time has been earned; it starts if the scene allows it.
    virtual void startHeroMode() = 0;
    /// The launcher is about to load the fever shots.
    virtual void heroModeAnimation() = 0;
    virtual void endHeroMode() = 0;

    /// The launcher has loaded for the first time: opens the tutorial or card that is due, once no card
    /// covers the play. True if the level has a card.
    virtual bool checkLessons() { return false; }

    const GameConfig gameConfig;
    Handle<BubbleBoard> board;
    Handle<ScoreBase> score;
    Handle<PhysicalWorldNode> physicalWorldNode;
    Handle<AimingLine> aimingLine;
    Handle<ControlItem> controlItem;

protected:
    explicit HudScene(const BoosterTable& boosters) : gameConfig(boosters) {}
    ~HudScene() = default;
};

}  // namespace hexwick
