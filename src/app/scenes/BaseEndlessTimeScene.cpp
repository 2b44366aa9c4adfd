/*
 * Runs a play against the clock across one board after another. The opening is a row of timed
 * calls that ends in startPlay; each new board adds its time to the clock and clears the state of
 * the last ending. startPlay and stopPlay switch touch and clock together. checkGameWin watches
 * for the goal or the end of the time, waits for shots to finish, and lets decide choose between
 * the win and the offer to continue. Rewards won on the way gather in rewardTable for the closing
 * card.
 */
#include "app/scenes/BaseEndlessTimeScene.h"

#include "app/boardEndless/BoardEndless.h"
#include "app/data/EndlessData.h"
#include "app/data/PlayerData.h"
#include "app/utils/App.h"
#include "app/views/endlessScene/EndlessCards.h"
#include "app/views/endlessScene/EndlessLosePopUp.h"
#include "app/views/endlessScene/EndlessScoreTime.h"
#include "app/views/endlessScene/EndlessTopScoreBarTime.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/popUp/BuyItemPopUp.h"

namespace hexwick {
namespace {

constexpr double MUSIC_DELAY = 8;
constexpr int BACKGROUND_COUNT = 7;
constexpr double WIN_CHECK_DELAY = 0.5;
constexpr double CONTINUE_TIME = 30;
constexpr double PAUSE_LOCK_TIME = 1;
// The length of one word's animation, 0.2 + 0.1 + 0.1 + 0.1 + 0.1, so the second word starts as
// the first goes.
constexpr double READY_GO_TIME = 0.6;

}  // namespace

BaseEndlessTimeScene::BaseEndlessTimeScene(EndlessMode mode, const BoosterTable& boosters)
    : BasePlayScene(boosters, MUSIC_DELAY), mode(mode) {
    holdAtlas("plist/endless.plist");
    setUpRandomBg();
    topScoreBar = add<EndlessTopScoreBarTime>({.z = SCORE_BAR_ZORDER}, [this] { pausePopUpStart(); });
    // One object is both score keeper and clock. It takes the top bar by reference, so the bar is
    // built first.
    score = timer = add<EndlessScoreTime>({.z = SCORE_ZORDER}, *this, *topScoreBar);
    setUpNormalElement();
}

void BaseEndlessTimeScene::setUpRandomBg() {
    setUpBg(engine().random().between(1, BACKGROUND_COUNT));
}

// ---- The opening

void BaseEndlessTimeScene::onEnterTransitionFinish() {
    playSound(AudioSoundName::levelBegin);
    // Held until play starts at seven seconds, so that the back button cannot break into the
    // opening.
    backButtonLock = true;
    after(0.2, [this] { add<EndlessTargetPopUp>({.z = POPUP_ZORDER}, *this, mode); });
    after(2.6, [this] { find<EndlessTargetPopUp>()->close(); });
    after(3, [this] {
        startLauncher();
        enterNewEndlessLevel();
    });
    after(5, [this] { readyGoAnimation(); });
    after(7, [this] {
        startPlay();
        backButtonLock = false;
    });
}

void BaseEndlessTimeScene::readyGoAnimation() {
    playSound(AudioSoundName::readyGo);
    readyGoSingleAnimation(4);
    after(READY_GO_TIME, [this] { readyGoSingleAnimation(5); });
}

void BaseEndlessTimeScene::readyGoSingleAnimation(int number) {
    add<Sprite>({.at = screenCenter() + Vec2{0, 100}, .z = POPUP_ZORDER, .opacity = 0},
                getWordFrame("#readyGo_" + std::to_string(number)))
        .run(sequence(spawn(fadeIn(0.2), scaleTo(0.2, 0.7)), wait(0.1), sineOut(scaleTo(0.1, 0.8)),
                      sineIn(scaleTo(0.1, 0.7)), spawn(fadeOut(0.1), scaleTo(0.1, 1.5)), removeSelf()));
}

// ---- Levels

void BaseEndlessTimeScene::enterNewEndlessLevel() {
    setAllTouchEnabled(false);
    // Shots go before the board is replaced, or one in flight could land on a board that it was
    // not aimed at.
    getShots().destroyAllShootingBubble();
    removeIfAny(board);
    // The level number rises here, so everything below already sees the new one; the first board
    // is level 1.
    board = addChild(
        BoardEndless::make(*this, mode, ++endlessLevel, [this](int stage) { updateEndlessLevel(stage); }),
        {.z = BUBBLE_BOARD_ZORDER});
    board->initialBoard();
    timer->addTime(getLevelTime());
    timer->setTarget(false);
    // Without this isDecided would stay true after a won level, and checkGameWin would return at
    // once from then on.
    reopen();
    topScoreBar->updateLevel(endlessLevel);
    // Read after addTime, so the bar's maximum includes the time carried over from the last board.
    topScoreBar->resetMaxTime(timer->getCurrentTime());
    onBoardBuilt();
}

void BaseEndlessTimeScene::startBoard() {
    board->after(board->initialMoveDown(), [this] {
        board->initialFrameUpdate();
        // The first board waits for the opening, which calls startPlay itself after the ready-go
        // words.
        if (endlessLevel > 1) startPlay();
    });
    getLauncher().checkShootBubble();
}

// Only the time rush's board climbs through stages.
void BaseEndlessTimeScene::updateEndlessLevel(int stage) {
    if (stage <= endlessLevel) return;
    // The reward is drawn before the level changes: going from 2 to 3 pays from the table of level
    // 2. A stage reported again has been turned away above, so it does not pay twice.
    addReward();
    topScoreBar->updateLevel(endlessLevel = stage);
}

void BaseEndlessTimeScene::addReward() {
    winReward(drawReward(EndlessData::getEndlessNormalRewardTable(endlessLevel), engine().random()));
}

void BaseEndlessTimeScene::winReward(Reward reward) {
    playerData().addGoods(reward.name, reward.amount);
    // Saved at once, so the goods are kept however the run ends. The merged table serves the
    // closing card.
    playerData().save();
    mergeReward(rewardTable, reward);
}

// ---- Stopping and starting

void BaseEndlessTimeScene::startPlay() {
    // A card that is still open keeps the play stopped, whichever timer or callback asks for the
    // start.
    if (getTopPopUp()) return;
    setAllTouchEnabled(true);
    timer->setTimeCount(endlessLevel > 0);  // Before the first board there is no time to count.
}

void BaseEndlessTimeScene::stopPlay() {
    setAllTouchEnabled(false);
    timer->setTimeCount(false);
}

void BaseEndlessTimeScene::onPauseOpened() {
    stopPlay();
    backButtonLock = true;
    after(PAUSE_LOCK_TIME, [this] { backButtonLock = false; });
}

void BaseEndlessTimeScene::buyItemPopUpStart(Goods key) {
    stopPlay();
    // Play resumes through the close function, not when the purchase is made.
    if (auto* shop = open<BuyItemPopUp>(*this, key)) shop->setCloseFunc([this] { startPlay(); });
}

void BaseEndlessTimeScene::quitPopUpStart(bool isRetry) {
    open<EndlessQuitPopUp>(*this, mode, isRetry);
}

// ---- The end

void BaseEndlessTimeScene::checkGameWin(double dt) {
    if (isDecided) return;
    // The test is made afresh on each call, because an ending can be taken back while a last shot
    // is still bursting bubbles.
    const bool wasEnding = std::exchange(isEnding, timer->isTimeUsedUp() || timer->isTargetComplete());
    if (wasEnding && !isEnding) {  // The last shot has won more time.
        reopen();
        startPlay();
    }
    // A shot in flight may yet win time or reach the goal, so nothing is decided before it is
    // done.
    if (!isEnding || controlItem->getShootingBubbles().isShootingBubbles()) return;
    stopPlay();
    // The wait grows only while no shot flies. With a dt of 0.2 it reads 0, 0.2, 0.4 and 0.6, so
    // the fourth such call decides.
    if (checkWinTime > WIN_CHECK_DELAY) return decide();
    checkWinTime += dt;
}

void BaseEndlessTimeScene::reopen() {
    isEnding = isDecided = false;
    checkWinTime = 0;
}

void BaseEndlessTimeScene::decide() {
    // Set before any card opens, or the next check would decide again.
    isDecided = true;
    // Tested before the offer to continue, so a goal reached as the time runs out still wins.
    if (timer->isTargetComplete()) {
        endHeroMode();
        controlItem->getBubbleShooter().updateBubbleAmount();
        return gameWin();
    }
    saveMePopUpStart();
}

void BaseEndlessTimeScene::saveMePopUpStart() {
    // The card gets two ways out: its callback continues the run, and its close function ends it
    // as lost.
    open<EndlessSaveMePopUp>(*this, mode, [this] { continueGame(); })->setCloseFunc([this] { gameLose(); });
}

void BaseEndlessTimeScene::continueGame() {
    // The time comes first: with none on the clock, the next check would start the ending over
    // again.
    timer->addTime(CONTINUE_TIME);
    reopen();
    startPlay();
}

// The card's score is the run's last: what still falls or bursts beneath it scores no more.
void BaseEndlessTimeScene::gameLose() {
    timer->closeTally();
    stopMusic();
    const EndlessRun finished{mode, endlessLevel, score->getTally(), rewardTable};
    // The run is recorded while the arguments are worked out, so before the card opens, and the
    // card is given the result.
    open<EndlessLosePopUp>(*this, finished, recordRun(finished))->setCloseFunc([] {
        app().enterEndlessScene({.needAd = true});
    });
}

}  // namespace hexwick
