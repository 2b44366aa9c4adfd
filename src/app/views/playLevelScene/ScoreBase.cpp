/*
 * Keeps the score, the combo and the shot count, and passes their changes on to the displays, the
 * bumpers and the launcher. A combo step adds a bumper and may start fever time; a miss resets the
 * combo and takes bumpers away. Fever shots have a counter of their own, so the level's budget is
 * untouched while they last.
 */
#include "app/views/playLevelScene/ScoreBase.h"

#include "app/utils/AudioEx.h"
#include "app/views/playLevelScene/ComboDisplay.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/HudScene.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/ScoreDisplay.h"

namespace hexwick {
namespace {

constexpr int FIRST_SHOWN_COMBO = 3;

ZhangYuType getZhangYuTypeFor(int combo) {
    // Threes are tested first, so a combo of 15 gives JIN, while 5 and 10 give LAN.
    if (combo % 3 == 0) return ZhangYuType::JIN;
    return combo % 5 == 0 ? ZhangYuType::LAN : ZhangYuType::HONG;
}

}  // namespace

ScoreBase::ScoreBase(HudScene& scene, int bubbleAmount)
    : scene(scene), tally{.useItem = scene.gameConfig.useBoosterItem}, bubbleAmount(bubbleAmount) {}

bool ScoreBase::credit(int points) {
    if (isClosed) return false;
    tally.currentScore += points;
    // The total must already be updated here, as the level's override reads it to count the stars.
    onScoreChanged();
    return true;
}

void ScoreBase::addScore(int points, Vec2 at) {
    if (!credit(points)) return;
    add<ScoreDisplay>({.at = at}, points).bubbleScoreAnimation();
}

void ScoreBase::addScore(int points, Vec2 at, ScoreSource source) {
    if (!credit(points)) return;
    // One display per source: while it lives, new points join it and the position is ignored. Once
    // it is gone the handle is empty, and a new one is made.
    Handle<ScoreDisplay>& display = liveDisplays[source];
    if (display) return display->addNewScore(points);
    display = add<ScoreDisplay>({.at = at}, points);
    display->zhangYuScoreAnimation();
}

void ScoreBase::updateComboCount(bool add) {
    if (add) {
        growCombo();
    } else {
        comboCount = heroCount = 0;
        scene.physicalWorldNode->removeZhangYu(scene.gameConfig.zhangYuRemove);
    }
    if (heroCount == HERO_MODE_TRIGGER && !targetComplete) {
        scene.startHeroMode();
        // The next fever time needs a full run of its own, while the combo goes on counting.
        heroCount = 0;
    }
}

void ScoreBase::growCombo() {
    ++comboCount;
    ++heroCount;
    // Comes before the early return, so combos of 1 and 2 bring a bumper too, though no display or
    // sound.
    scene.physicalWorldNode->addZhangYu(getZhangYuTypeFor(comboCount), false);
    if (comboCount < FIRST_SHOWN_COMBO) return;
    add<ComboDisplay>({.at = screenCenter()}, comboCount);
    playSound(AudioSoundName::combo);
}

void ScoreBase::startHeroMode() {
    bubbleAmountHero = HERO_MODE_BUBBLE_AMOUNT;
}

int ScoreBase::getBubbleAmount() const {
    return scene.isHeroMode() ? bubbleAmountHero : bubbleAmount;
}

void ScoreBase::changeBubbleAmount(int by) {
    if (scene.isHeroMode()) {
        bubbleAmountHero += by;
        // The last fever shot ends fever time before the launcher's count is refreshed below.
        if (bubbleAmountHero <= 0) scene.endHeroMode();
    } else if (hasBudget()) {
        bubbleAmount += by;
    }
    scene.controlItem->getBubbleShooter().updateBubbleAmount();
}

}  // namespace hexwick
