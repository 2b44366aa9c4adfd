/*
 * Supplies the duo rush's level time and, after a win, plays the board's removal before the reward
 * and the next level.
 */
#include "app/scenes/EndlessSceneDuo.h"

#include "app/boards/BubbleBoard.h"
#include "app/data/EndlessData.h"

namespace hexwick {

EndlessSceneDuo::EndlessSceneDuo(const BoosterTable& boosters)
    : BaseEndlessTimeScene(EndlessMode::DUORUSH, boosters) {}

double EndlessSceneDuo::getLevelTime() const {
    return EndlessData::getEndlessDuoTable(getEndlessLevel(), engine().random()).Time;
}

void EndlessSceneDuo::gameWin() {
    after(0.1, [this] { sceneChangeAnimation(); });
}

void EndlessSceneDuo::sceneChangeAnimation() {
    after(board->removeAnimation(), [this] {
        // Must precede `enterNewEndlessLevel`, because the reward is drawn from the tier of the
        // level in play.
        addReward();
        enterNewEndlessLevel();
    });
}

}  // namespace hexwick
