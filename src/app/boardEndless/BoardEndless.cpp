/*
 * Chooses the board class for a rush; boss and duo levels are generated first, from the engine's
 * random source, and passed in finished.
 */
#include "app/boardEndless/BoardEndless.h"

#include "app/boardEndless/BubbleBoardEndlessBoss.h"
#include "app/boardEndless/BubbleBoardEndlessDuo.h"
#include "app/boardEndless/BubbleBoardEndlessNormal.h"
#include "app/data/LevelData.h"

namespace hexwick {

std::unique_ptr<BubbleBoard> BoardEndless::make(PlayScene& scene, EndlessMode mode, int level,
                                                std::function<void(int)> onStage) {
    Random& random = engine().random();
    if (mode == EndlessMode::BOSSRUSH)
        return std::make_unique<BubbleBoardEndlessBoss>(scene, generateBossLevel(level, random));
    if (mode == EndlessMode::DUORUSH)
        return std::make_unique<BubbleBoardEndlessDuo>(scene, generateDuoLevel(level, levelData(), random));
    // Every other mode ends here. This board generates its own stages as it goes, so it needs only
    // the number of the first.
    return std::make_unique<BubbleBoardEndlessNormal>(scene, level, std::move(onStage));
}

}  // namespace hexwick
