/*
 * Turns score and board changes into stars, goal progress and the end of a won level. Reaching the
 * goal locks touch, then drops the board, the shots in flight and the launcher's bubbles, and
 * closes the item panel.
 */
#include "app/views/playLevelScene/Score.h"

#include <algorithm>

#include "app/boards/BubbleBoard.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/HudScene.h"
#include "app/views/playLevelScene/ItemBoard.h"
#include "app/views/playLevelScene/TopScoreBar.h"

namespace hexwick {

Score::Score(HudScene& scene, const LevelDataTable& record, TopScoreBar& topScoreBar)
    : ScoreBase(scene, record.equipBubble + scene.gameConfig.addBubbleNumber),
      topScoreBar(topScoreBar),
      starTable(record.starTable),
      levelTarget(record.levelTarget) {}

void Score::onScoreChanged() {
    topScoreBar->updateScore(tally.currentScore);
    const auto isReached = [this](int threshold) { return tally.currentScore >= threshold; };
    // Counted afresh each time: with thresholds of 100, 200 and 300, a score of 250 gives two
    // stars.
    tally.currentStar = static_cast<int>(std::ranges::count_if(starTable, isReached));
}

void Score::updateTarget() {
    // The cap makes the equality test below hold even when the board reports more than the goal
    // asks.
    tally.currentTarget = std::min(scene.board->checkTarget(), levelTarget);
    topScoreBar->updateTarget(tally.currentTarget);
    if (tally.currentTarget == levelTarget && !targetComplete) onTargetComplete();
}

void Score::onTargetComplete() {
    ControlItem& controls = *scene.controlItem;
    controls.getBubbleShooter().closeRedWarning();
    // Set before the board is emptied, so that a further updateTarget cannot run this ending
    // twice. It also keeps a combo from starting fever time.
    targetComplete = true;
    scene.setAllTouchEnabled(false);
    scene.board->dropAllTheBubble();
    controls.getShootingBubbles().destroyAllShootingBubble();
    controls.getBubbleShooter().dropAlltheBubble();
    controls.getItemBoard().closeItemBoardAnimation();
}

void Score::onBubbleUsedUp() {
    // From here on the drop field times bubbles that are stuck.
    bubbleUsedUp = true;
    scene.controlItem->getItemBoard().closeItemBoardAnimation();
}

}  // namespace hexwick
