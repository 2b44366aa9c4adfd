/*
 * Answers the play interfaces with the HUD objects behind the scene's handles. The board goes out
 * as a pointer; the others are dereferenced at once, so the scene must have filled their handles
 * before the first call.
 */
#include "app/views/playLevelScene/HudScene.h"

#include "app/boards/BubbleBoard.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/ScoreBase.h"

namespace hexwick {

PlayBoard* HudScene::getBoard() const {
    return board;
}

ScoreKeeper& HudScene::getScore() const {
    return *score;
}

Launcher& HudScene::getLauncher() const {
    return controlItem->getBubbleShooter();
}

Shots& HudScene::getShots() const {
    return controlItem->getShootingBubbles();
}

DropField& HudScene::getDropField() const {
    return *physicalWorldNode;
}

void HudScene::setAllTouchEnabled(bool enable) {
    controlItem->setAllTouchEnabled(enable);
}

}  // namespace hexwick
