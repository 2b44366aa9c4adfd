// The game-over card of a rush. It reveals the run's level, the rank, the score and the rewards, one after
// another. Its close button leads on at once, with no way out of its own.
#pragma once

#include <vector>

#include "app/views/endlessScene/EndlessOutcome.h"
#include "app/views/popUp/BaseHengNormalPopUp.h"

namespace hexwick {

class EndlessLosePopUp final : public BaseHengNormalPopUp {
public:
    EndlessLosePopUp(CardHost& scene, const EndlessRun& finished, const EndlessRecord& record);

private:
    void onCloseButton() override { closeInPlace(); }

    // Each adds its part of the card, and the steps that reveal it.
    void addWord(const LabelStyle& style, const std::string& text, double y);
    void addFigures(const std::string& current, const std::string& best, double y, bool isBest);
    void setUpRank(int rank);
    void addStep(Callback step, double duration);

    std::vector<Action> actionTable;
};

}  // namespace hexwick
