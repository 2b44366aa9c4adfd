// What the three rushes share: the opening timeline, level after level against one count-down, the end check,
// the run's rewards and the cards. A rush says how much time a level brings and what follows a won board.
#pragma once

#include <optional>

#include "app/data/Reward.h"
#include "app/scenes/BasePlayScene.h"

namespace hexwick {

class EndlessScoreTime;
class EndlessTopScoreBarTime;

class BaseEndlessTimeScene : public BasePlayScene {
public:
    PlayedLevel getLevel() const final { return mode; }
    /// 0 until the first board comes.
    int getEndlessLevel() const { return endlessLevel; }
    const RewardList& getRewardTable() const { return rewardTable; }
    EndlessScoreTime& getTimer() const { return *timer; }

    void onEnterTransitionFinish() final;
    void checkGameWin(double dt) final;
    bool canGainTime() const final { return !isDecided; }
    void buyItemPopUpStart(Goods key) final;

protected:
    BaseEndlessTimeScene(EndlessMode mode, const BoosterTable& boosters);

    /// The seconds that the level now beginning adds.
    virtual double getLevelTime() const = 0;
    /// The new level's board is built, and `startBoard` must follow.
    virtual void onBoardBuilt() { startBoard(); }
    /// The board is beaten, and `enterNewEndlessLevel` must follow.
    virtual void gameWin() {}

    void setUpRandomBg();
    void enterNewEndlessLevel();
    void startBoard();

    /// Touches and the count-down, together. Play never starts under a card.
    void startPlay();
    void stopPlay();

    /// Draws a reward from the tier of the level in play, and wins it.
    void addReward();
    /// Credits it, saves, and adds it to the run's list.
    void winReward(Reward reward);

private:
    void readyGoAnimation();
    void readyGoSingleAnimation(int number);
    void updateEndlessLevel(int stage);
    void reopen();
    void decide();
    void saveMePopUpStart();
    void continueGame();
    void gameLose();

    void onPauseOpened() final;
    void onPauseClosed() final { startPlay(); }
    void quitPopUpStart(bool isRetry) final;

    EndlessMode mode;
    int endlessLevel = 0;
    RewardList rewardTable;
    Handle<EndlessTopScoreBarTime> topScoreBar;
    Handle<EndlessScoreTime> timer;
    bool isEnding = false;   ///< The time is up or the board is beaten.
    bool isDecided = false;  ///< What follows from that has begun.
    double checkWinTime = 0;
};

}  // namespace hexwick
