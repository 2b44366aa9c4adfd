// The score keeper of a level: it adds the stars, the goal and the shot budget, and starts the end of a
// won level.
#pragma once

#include "app/data/LevelDataTable.h"
#include "app/views/playLevelScene/ScoreBase.h"

namespace hexwick {

class TopScoreBar;

class Score final : public ScoreBase {
public:
    Score(HudScene& scene, const LevelDataTable& record, TopScoreBar& topScoreBar);

    void updateTarget() override;

    bool hasBudget() const override { return true; }
    void onBubbleUsedUp() override;
    bool isBubbleUsedUp() const override { return bubbleUsedUp; }
    void resetBubbleUsedUp() { bubbleUsedUp = false; }

private:
    void onScoreChanged() override;
    void onTargetComplete();

    Handle<TopScoreBar> topScoreBar;
    std::array<int, 3> starTable;
    int levelTarget;
    bool bubbleUsedUp = false;
};

}  // namespace hexwick
