/*
 * Turns the tally of a finished play into a change to the level's stored result, applies it to the
 * player data, then saves and reports it. A win also pays coins and a heart and can move the
 * current level on, while a loss or an abandonment only raises its own counter. The old result has
 * to be read before the change is stored, because the best score, the new stars and the average
 * are worked out against it.
 */
#include "app/views/popUp/LevelOutcome.h"

#include "app/data/PlayerData.h"
#include "app/data/StoreData.h"
#include "app/utils/TracingEx.h"

namespace hexwick {
namespace {

void saveAndReport(int level, const PlayTally& tally, LevelPass pass) {
    playerData().save();
    TracingEx::levelSmall(
        {level, tally.currentScore, tally.currentStar, tally.useBubble, tally.useItem, pass});
    TracingEx::levelBig(level);
}

// Here a star count is also the index of the next star's reward row: going from 1 star to 3 adds
// up rows 1 and 2. If there is no new star the loop does not run and the sum is 0.
int countStarCoins(int starsBefore, int stars) {
    int coins = 0;
    for (int star = starsBefore; star < stars; ++star)
        coins += myStoreData().getRewardDataTable()[star].Count;
    return coins;
}

// The average weighs the old value by its wins: 20 over 3 wins, then a play of 24 bubbles, gives
// (60 + 24) / 4.0 = 21. Score and star are filled in together, and only for a higher score, so a
// weaker win keeps both.
LevelResultChange describeWin(int level, const LevelResult& before, const PlayTally& tally) {
    LevelResultChange change{
        .level = level,
        .bestStep = std::min(before.bestStep, tally.useBubble),
        .averageStep = (before.averageStep * before.winTimes + tally.useBubble) / (before.winTimes + 1.0),
        .passTime = before.passTime.empty() ? getUtcDateText() : before.passTime,
        .winTimes = before.winTimes + 1};
    if (tally.currentScore > before.score) {
        change.score = tally.currentScore;
        change.star = tally.currentStar;
    }
    return change;
}

}  // namespace

WinRecord recordWin(int level, const PlayTally& tally) {
    PlayerData& player = playerData();
    const LevelResult before = *player.getLevelData(level);
    const bool isBestScore = tally.currentScore > before.score;
    const WinRecord win{.bestScore = std::max(before.score, tally.currentScore),
                        .isBestScore = isBestScore,
                        .coin = isBestScore ? countStarCoins(before.star, tally.currentStar) : 0,
                        .moveFlag = level >= player.getCurrentLevel()};
    player.setLevelData(describeWin(level, before, tally));
    // Winning level 7 while 7 is current opens 8; replaying level 3 then leaves the current level
    // alone.
    if (win.moveFlag) player.setCurrentLevel(level + 1);
    player.addCoin(win.coin);
    player.addHeart(HEARTS_FOR_A_WIN);
    saveAndReport(level, tally, LevelPass::Win);
    return win;
}

void recordLoss(int level, const PlayTally& tally) {
    playerData().setLevelData({.level = level, .loseTimes = playerData().getLevelData(level)->loseTimes + 1});
    saveAndReport(level, tally, LevelPass::Lose);
}

void recordAbandonment(int level, const PlayTally& tally) {
    playerData().setLevelData(
        {.level = level, .abandonTimes = playerData().getLevelData(level)->abandonTimes + 1});
    saveAndReport(level, tally, LevelPass::Abandon);
}

}  // namespace hexwick
