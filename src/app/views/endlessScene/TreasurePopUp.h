// The chest card after a boss: three rewards are drawn, and the player wins the one that is touched. Its OK
// button, which shows after the choice, is the only way out.
#pragma once

#include <functional>
#include <vector>

#include "app/data/Reward.h"
#include "app/views/popUp/BaseHengNormalPopUp.h"

namespace hexwick {

class Treasure;

class TreasurePopUp final : public BaseHengNormalPopUp {
public:
    /// `onWin` is called once, at the choice.
    TreasurePopUp(CardHost& scene, int level, std::function<void(Reward)> onWin);

    void onBackKey() override {}

private:
    void setUpTreasure(int level);
    void startAnimation();
    void chooseTreasure(std::size_t index);

    std::function<void(Reward)> onWin;
    std::vector<Handle<Treasure>> treasureTable;
    Handle<Node> button;
    bool isChosen = false;
};

}  // namespace hexwick
