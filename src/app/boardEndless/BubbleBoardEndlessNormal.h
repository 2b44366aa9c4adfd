// The one board of a time rush. It hangs from the top and never ends: whenever few rows are left, the rows
// of the next stage are put on top of it, and those that the player has cleared are let go.
#pragma once

#include <functional>

#include "app/boards/BubbleBoard.h"

namespace hexwick {

class BubbleBoardEndlessNormal final : public BubbleBoard {
public:
    /// After each scroll `onStage`, if there is one, hears `getCurrentLevel`.
    BubbleBoardEndlessNormal(PlayScene& scene, int firstStage, std::function<void(int)> onStage);

    void initialBoard() override;
    double initialMoveDown() override;
    int checkTarget() const override { return 0; }
    std::optional<double> getTopPosition() const override;

    /// The stage in which the lowest bubble lies.
    int getCurrentLevel() const;

private:
    bool checkInScreen(int /*row*/) const override { return true; }
    void checkLastRowAndMoveDown() override;
    void createNewLevelBoard();
    void layNewestStage();

    std::function<void(int)> onStage;
    int firstStage;
    int level;  ///< The newest stage, which has the top rows.
};

}  // namespace hexwick
