/*
 * Runs one level from its opening to its result. The constructor builds the score and the board
 * from a recoloured record, a timed sequence then shows the goal and starts the launcher, and
 * checkGameWin decides the end once the shots are used up. A missed target first leads to an offer
 * to continue, which either reopens the play or becomes a loss. isDecided is shared by all these
 * ends, so that only one result is recorded; the map scene is then entered with parameters that
 * describe it.
 */
#include "app/scenes/PlayLevelScene.h"

#include "app/boards/Board.h"
#include "app/data/PlayerData.h"
#include "app/data/Recolor.h"
#include "app/utils/App.h"
#include "app/utils/AudioEx.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/Score.h"
#include "app/views/playLevelScene/TopScoreBar.h"
#include "app/views/popUp/LoseHeartPopUp.h"
#include "app/views/popUp/LosePopUp.h"
#include "app/views/popUp/SaveMePopUp.h"
#include "app/views/popUp/TargetPopUp.h"
#include "app/views/popUp/WinPopUp.h"

namespace hexwick {
namespace {

constexpr double MUSIC_DELAY = 9;
constexpr double TARGET_WAIT_TIME = 0.3;
constexpr double TARGET_STAND_TIME = 2;
constexpr double LAUNCHER_WAIT_TIME = 0.5;
constexpr double LAUNCHER_ANIMATION_TIME = 1;
constexpr double WIN_CHECK_DELAY = 1;
constexpr int CONTINUE_BUBBLES = 5;

/// The cards that a level of this type may open with, in the order in which they are looked at.
std::vector<InstructionCard> listInstructions(LevelType type) {
    // The level type's own card stands first. findInstruction takes the first match, so this card
    // wins over an item or bubble card of the same level, and a level shows one card at most.
    std::vector<InstructionCard> cards{InstructionData::getLevelCard(Level::getLevelTypeNumber(type))};
    for (const auto& table : {InstructionData::getPlayItemTable(), InstructionData::getSpeBubbleTable()}) {
        cards.insert(cards.end(), table.begin(), table.end());
    }
    return cards;
}

}  // namespace

PlayLevelScene::PlayLevelScene(const LevelDataTable& record, const BoosterTable& gameBoosterTable)
    : BasePlayScene(gameBoosterTable, MUSIC_DELAY) {
    seedFromReversedTime();
    // Comes before the calls below because they, the score and the board all read levelDataTable
    // and not the record.
    levelDataTable = recolor(record, engine().random());
    loadAllPlist();
    checkUnlockPlayItem();
    setUpBg(getBackgroundNumber(record.level));

    auto& topScoreBar = add<TopScoreBar>(
        {.z = SCORE_BAR_ZORDER}, [this] { pausePopUpStart(); }, levelDataTable);
    score = levelScore = add<Score>({.z = SCORE_ZORDER}, *this, levelDataTable, topScoreBar);
    board = addChild(Board::make(*this, levelDataTable), {.z = BUBBLE_BOARD_ZORDER});
    setUpNormalElement();
    board->initialBoard();
    score->updateTarget();
}

void PlayLevelScene::loadAllPlist() {
    const LevelTypeNumber goal = Level::getLevelTypeNumber(levelDataTable.levelType);
    if (goal == LevelTypeNumber::SaveAnimal) holdAtlas("plist/level_animalBoss.plist");
    if (goal == LevelTypeNumber::DefeatBoss) holdAtlas("plist/level_colorBoss.plist");
    if (goal == LevelTypeNumber::BigBoss) holdAtlas("plist/level_boss.plist");
}

void PlayLevelScene::checkUnlockPlayItem() const {
    for (const Goods item : PLAY_ITEMS) {
        // The level must be equal, not just high enough: an item is unlocked by starting exactly
        // its own level. One that is already unlocked causes no save.
        if (playerData().getItem(item).unlock || GoodsType[item].UnlockLevel != levelDataTable.level)
            continue;
        playerData().setItemUnlockByIndex(GoodsType[item].Index, true);
        playerData().save();
    }
}

// ---- The opening

void PlayLevelScene::onEnterTransitionFinish() {
    noTouchLayerStart();
    playSound(AudioSoundName::levelBegin);
    backButtonLock = true;
    const Callback showGoal = [this] { add<TargetPopUp>({.z = POPUP_ZORDER}, *this, levelDataTable); };
    const Callback startPlay = [this] {
        startLauncher();
        board->initialFrameUpdate();
        backButtonLock = false;
    };
    // initialMoveDown is called while the sequence is being built, and its result sets the first
    // wait. If it gives 1 second, the goal card opens at 1.3 and closes at 3.3, the play starts at
    // 3.8 and touches are let through at 4.8. The closing step looks up the card that showGoal
    // added, so it has to come after it.
    run(sequence(wait(board->initialMoveDown() + TARGET_WAIT_TIME), call(showGoal), wait(TARGET_STAND_TIME),
                 call([this] { find<TargetPopUp>()->close(); }), wait(LAUNCHER_WAIT_TIME), call(startPlay),
                 wait(LAUNCHER_ANIMATION_TIME), call([this] { noTouchLayerClose(); })));
}

// A lesson is about the play, so it waits for the play to be in front of the player: the pause menu can
// open during the launcher's intro. It is marked as seen only when it has been gone through, so a player
// who leaves from the menu meets it at the level's next start.
bool PlayLevelScene::checkLessons() {
    whenNoPopUp([this] {
        checkTeach();
        checkInstruction();
    });
    // Tells whether this level has a card, not whether one is open: the lessons above may still be
    // waiting for a pop-up to go.
    return findInstruction().has_value();
}

void PlayLevelScene::checkTeach() {
    for (const BaseLesson& lesson : InstructionData::getBaseTable()) {
        if (lesson.UnlockLevel == levelDataTable.level) teachNodeStart(lesson.TeachIndex);
    }
}

void PlayLevelScene::checkInstruction() {
    const std::optional<InstructionCard> card = findInstruction();
    if (!card) return;
    // The callback takes its own copy of the card, since the local optional is gone by the time it
    // runs.
    instructionPopUpStart(*card, [this, card = *card] {
        if (card.isOfGoods()) teachNodeStart(card.key);
    });
}

std::optional<InstructionCard> PlayLevelScene::findInstruction() const {
    for (const InstructionCard& card : listInstructions(levelDataTable.levelType)) {
        if (card.UnlockLevel == levelDataTable.level) return card;
    }
    return std::nullopt;
}

void PlayLevelScene::startHeroMode() {
    if (levelDataTable.level >= HERO_MODE_UNLOCK_LEVEL) BasePlayScene::startHeroMode();
}

// ---- The end

void PlayLevelScene::checkGameWin(double dt) {
    if (!score->isBubbleUsedUp() || controlItem->getShootingBubbles().isShootingBubbles()) return;
    // Time counts only in calls that find the shots used up and none in flight. With a dt of 0.25
    // the fifth call brings it to 1.25, and the sixth is the first to get past this test.
    if (checkWinTime <= WIN_CHECK_DELAY) {
        checkWinTime += dt;
        return;
    }
    if (!board->isSettled()) return;  // A blast that is still under way may yet win the level.
    // The exchange stands last so that isDecided is set only when nothing else holds the decision
    // back. Every later call then returns here, until continueGame clears it.
    if (!physicalWorldNode->checkBubbleInWorld() || std::exchange(isDecided, true)) return;
    controlItem->getBubbleShooter().closeRedWarning();
    if (score->isTargetComplete()) return gameWin();
    saveMe();
}

void PlayLevelScene::gameWin() {
    physicalWorldNode->unscheduleUpdate();
    stopMusic();
    const int level = levelDataTable.level;
    const WinRecord win = recordWin(level, score->getTally());
    // The references are used only while gameWin runs; the callback that is handed out holds its
    // own copy of the parameters.
    const auto returnToMap = [&](bool isAutoOpen) -> Callback {
        const LevelSceneParams params{
            .needAd = true, .moveFlag = win.moveFlag, .preLevel = level, .isAutoOpen = isAutoOpen};
        return [params] { app().enterLevelScene(params); };
    };
    open<WinPopUp>(*this, level, score->getTally(), win, returnToMap(true))->setCloseFunc(returnToMap(false));
}

void PlayLevelScene::saveMe() {
    setAllTouchEnabled(false);
    // isDecided stays true while the offer stands, so the level can be neither decided again nor
    // quit meanwhile.
    open<SaveMePopUp>(*this, levelDataTable, score->getTally().currentTarget, [this] {
        continueGame();
    })->setCloseFunc([this] { gameLose(); });
}

void PlayLevelScene::continueGame() {
    score->setUseItem();
    levelScore->resetBubbleUsedUp();
    score->changeBubbleAmount(CONTINUE_BUBBLES);
    controlItem->getBubbleShooter().initial(gameConfig.shootBubbleNumber, false);
    // Without this, checkGameWin would never decide again and the level could not be quit. The
    // timer restarts too, so the extra 5 bubbles get their own full delay at the end.
    isDecided = false;
    checkWinTime = 0;
}

void PlayLevelScene::gameLose() {
    stopMusic();
    recordLoss(levelDataTable.level, score->getTally());
    open<LosePopUp>(*this, levelDataTable, score->getTally().currentTarget, returnAfterLoss(true))
        ->setCloseFunc(returnAfterLoss(false));
}

// Once the player has given up, the level can no longer be won or lost as well.
void PlayLevelScene::quitPopUpStart(bool isRetry) {
    if (isDecided) return;
    const Callback abandon = [this] {
        // The level may be decided while this card is open; in that case no abandonment is
        // recorded on top.
        if (!std::exchange(isDecided, true)) recordAbandonment(levelDataTable.level, score->getTally());
    };
    open<LoseHeartPopUp>(*this, isRetry, abandon, returnAfterLoss(isRetry));
}

Callback PlayLevelScene::returnAfterLoss(bool isRetry) const {
    const LevelSceneParams params{
        .needAd = true, .preLevel = levelDataTable.level, .isRetry = isRetry, .isLose = true};
    return [params] { app().enterLevelScene(params); };
}

}  // namespace hexwick
