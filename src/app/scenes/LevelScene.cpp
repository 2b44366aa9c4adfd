/*
 * Shows the level map of one chapter and decides what comes up before a level's start card.
 * `enterLevel` is the way in for a tapped level: an unseen story goes first, else an unseen
 * booster instruction, else the start card at once. After a story, `storyClose` opens the start
 * card and hands it the instruction check as its completion callback. Stories and instructions are
 * saved as seen when they close, which keeps them from coming twice. A lost level bypasses this
 * path through `followLoss`.
 */
#include "app/scenes/LevelScene.h"

#include "app/data/PlayerData.h"
#include "app/utils/App.h"
#include "app/utils/AudioEx.h"
#include "app/utils/CommonEx.h"
#include "app/views/button/ButtonBoard.h"
#include "app/views/button/ButtonImage.h"
#include "app/views/levelScene/Chapter.h"
#include "app/views/levelScene/LevelTopBar.h"
#include "app/views/levelScene/ScrollNode.h"
#include "app/views/popUp/ChooseLevelPopUp.h"
#include "app/views/story/BaseStoryNode.h"
#include "engine/Engine.h"

namespace hexwick {
namespace {

constexpr int SCROLL_NODE_ZORDER = 500;
constexpr int TOPBAR_ZORDER = 1000;
constexpr int BUTTON_ZORDER = 1500;
constexpr int SCENE_ZORDER = 2600;

constexpr double STORY_DELAY = 0.6;
constexpr double RETRY_DELAY = 0.6;
constexpr int FIRST_AD_LEVEL = 10;
constexpr int ADS_IN_TEN = 2;
constexpr int HELP_ONE_IN = 4;
constexpr int FAILURES_WITHOUT_HELP = 3;

// Depends on the same purchase flag as `setUpAds`, so the bottom buttons move up exactly when a
// banner is asked for.
bool hasBanner() {
    return !playerData().getNoAds();
}

int chooseChapter(const LevelSceneParams& params) {
    // A player who comes back from a level without moving on sees that level's chapter, even if
    // the current level lies in another. An explicit `mapIndex` overrides both.
    const bool staysAtLastLevel = params.preLevel && !params.moveFlag;
    return params.mapIndex.value_or(
        Chapter::findIndex(staysAtLastLevel ? *params.preLevel : playerData().getCurrentLevel()));
}

std::optional<int> findUnseenStory(int level) {
    const std::optional<int> story = StoryData::getStory(level);
    return story && !playerData().getStoryUnlockData(*story) ? story : std::nullopt;
}

void checkUnlockBoosterItem(int level) {
    for (const Goods booster : BOOSTER_ITEMS) {
        // Only an exact match unlocks, so a booster is granted on entering its own level and not
        // on entering a later one.
        if (GoodsType[booster].UnlockLevel != level || playerData().getItem(booster).unlock) continue;
        playerData().setBoosterItemUnlockByIndex(GoodsType[booster].Index, true);
        playerData().save();
    }
}

bool isStuckAt(int level) {
    const LevelResult* result = playerData().getLevelData(level);
    // The same as losses plus abandoned tries above 3: two of each give 2 > 1 and count as stuck,
    // three losses alone give 3 > 3 and do not. Levels before the current one never count.
    return result && level == playerData().getCurrentLevel() &&
           result->loseTimes > FAILURES_WITHOUT_HELP - result->abandonTimes;
}

}  // namespace

LevelScene::LevelScene(const LevelSceneParams& params) {
    seedFromReversedTime();
    holdAtlas("plist/level_scene.plist");
    const int currentLevel = playerData().getCurrentLevel();
    // These conditions restrict the full-screen ad only; the banner depends on the purchase flag
    // alone.
    setUpAds(params.needAd && isAndroid() && currentLevel >= FIRST_AD_LEVEL, ADS_IN_TEN);
    stopMusic();
    playMusic(AudioMusicName::bgmMenu);

    const int mapIndex = chooseChapter(params);
    add<LevelTopBar>({.z = TOPBAR_ZORDER}, *this);
    add<ScrollNode>({.z = SCROLL_NODE_ZORDER}, mapIndex,
                    MapVisit{*this, params, [this](int level) { enterLevel(level); }});
    setUpButtonBoard();
    setUpButton(mapIndex);

    // On a fresh start the first story begins without a tap. Once it has been seen, the map waits
    // for the player.
    if (currentLevel == 1 && findUnseenStory(1)) enterLevel(1);
    if (params.isLose && params.preLevel) followLoss(*params.preLevel, params.isRetry);
}

void LevelScene::setUpButtonBoard() {
    add<ButtonBoard>({.at = {40, hasBanner() ? 120 : 40}, .z = BUTTON_ZORDER}, *this,
                     std::vector{FanIcon::Music, FanIcon::Sound, FanIcon::Mail, FanIcon::Back});
}

/// Leads to the other chapter.
void LevelScene::setUpButton(int mapIndex) {
    // Chapters are numbered 1 and 2, so 3 - 1 = 2 and 3 - 2 = 1.
    const int other = 3 - mapIndex;
    const std::string ending = std::to_string(other) + ".png";
    add<ButtonNormalSmall>(
        {.at = {430, hasBanner() ? 125 : 50}, .z = BUTTON_ZORDER},
        ButtonNormalParams{.onClick = [other] { app().enterLevelScene({.mapIndex = other}); },
                           .bgImage = "#scene_icon_" + ending,
                           .mainImage = T_LANG() + "chapter_" + ending,
                           .offset = {0, -25}});
}

void LevelScene::followLoss(int level, bool isRetry) {
    // One loss in four may bring the help card, and only for a stuck player. It then takes the
    // place of the retry card, even when a retry was asked for.
    if (engine().random().between(1, HELP_ONE_IN) == 1 && isStuckAt(level)) return helpNoobPopUpStart();
    if (isRetry) after(RETRY_DELAY, [this, level] { chooseLevelPopUpStart(level); });
}

void LevelScene::enterLevel(int level) {
    // Comes before any card, so that a booster new at this level is already unlocked when the
    // start card opens.
    checkUnlockBoosterItem(level);
    if (const std::optional<int> story = findUnseenStory(level)) {
        // Blocks touches during the delay, so no other level can be tapped before the story
        // starts. The delayed call closes the layer again before `storyStart`.
        noTouchLayerStart();
        after(STORY_DELAY, [this, story] {
            noTouchLayerClose();
            storyStart(*story);
        });
    } else if (!checkInstruction(level)) {
        chooseLevelPopUpStart(level);
    }
}

void LevelScene::chooseLevelPopUpStart(int level, Callback onComplete) {
    open<ChooseLevelPopUp>(*this, level, std::move(onComplete));
}

bool LevelScene::checkInstruction(int level) {
    const std::vector<InstructionCard> cards = InstructionData::getBoosterItemTable();
    const auto card = std::ranges::find(cards, level, &InstructionCard::UnlockLevel);
    // The cards are a local copy that is gone when the callback runs, which is why `key` is
    // captured by value. The order is instruction, start card, then the tutorial for the same
    // booster. False means that no card belongs to this level or that it was shown before.
    return card != cards.end() && instructionPopUpStart(*card, [this, level, key = card->key] {
               chooseLevelPopUpStart(level, [this, key] { teachNodeStart(key); });
           });
}

void LevelScene::storyStart(int story) {
    if (find<BaseStoryNode>()) return;
    // The story is no card on the stack, so without the lock the back key would leave the scene in
    // the middle of it. `storyClose` lifts both lock and dim.
    backButtonLock = true;
    blackLayerStart();
    add<BaseStoryNode>({.z = SCENE_ZORDER}, getStoryStages(story), [this, story] { storyClose(story); });
}

void LevelScene::storyClose(int story) {
    blackLayerClose();
    backButtonLock = false;
    playerData().setStoryUnlockData(story, true);
    playerData().save();
    // The story's own level is looked up again here, so the callback has to carry only the story
    // number. The lookup must succeed, as its result is used unchecked.
    const int level = *StoryData::getStoryLevel(story);
    chooseLevelPopUpStart(level, [this, level] { checkInstruction(level); });
}

void LevelScene::sceneClose() {
    app().enterMainScene();
}

}  // namespace hexwick
