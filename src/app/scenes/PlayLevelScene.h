// The scene in which a level is played: its opening, its lessons, and how it ends.
#pragma once

#include <optional>

#include "app/data/InstructionData.h"
#include "app/data/LevelDataTable.h"
#include "app/scenes/BasePlayScene.h"

namespace hexwick {

class Score;

class PlayLevelScene final : public BasePlayScene {
public:
    /// Recolours the record as it asks.
    PlayLevelScene(const LevelDataTable& record, const BoosterTable& gameBoosterTable);

    PlayedLevel getLevel() const override { return levelDataTable.level; }

    void onEnterTransitionFinish() override;
    void checkGameWin(double dt) override;
    void startHeroMode() override;
    bool checkLessons() override;

private:
    void loadAllPlist();
    void checkUnlockPlayItem() const;
    void checkTeach();
    void checkInstruction();
    /// The card of this level's first start, seen before or not.
    std::optional<InstructionCard> findInstruction() const;

    void gameWin();
    void saveMe();
    void continueGame();
    void gameLose();
    void quitPopUpStart(bool isRetry) override;
    Callback returnAfterLoss(bool isRetry) const;

    LevelDataTable levelDataTable;
    Handle<Score> levelScore;
    bool isDecided = false;
    double checkWinTime = 0;
};

}  // namespace hexwick
