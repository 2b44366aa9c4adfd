/*
 * Finds the way through the game one move at a time, going by what the screen shows. goOn and
 * goBack first let passInterlude deal with whatever covers the scene, then answer the top card,
 * and only then act on the scene itself. Each call makes one move and keeps no plan, so callers
 * repeat it until the state they want is there. quit and skipToLevel work on the saved game
 * instead: one hands it over for the next start, the other rewrites the progress in it.
 */
#include "sim/travel/Traveller.h"

#include "app/data/PlayerData.h"
#include "app/scenes/BasePlayScene.h"
#include "app/scenes/LevelScene.h"
#include "app/scenes/MainScene.h"
#include "app/views/button/ButtonImage.h"
#include "app/views/endlessScene/EndlessCards.h"
#include "app/views/endlessScene/EndlessChooseLevelPopUp.h"
#include "app/views/endlessScene/Treasure.h"
#include "app/views/endlessScene/TreasurePopUp.h"
#include "app/views/levelScene/LevelButton.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/popUp/ChooseLevelPopUp.h"
#include "app/views/popUp/FillHeartPopUp.h"
#include "app/views/popUp/InstructionPopUp.h"
#include "app/views/popUp/LoseHeartPopUp.h"
#include "app/views/popUp/LosePopUp.h"
#include "app/views/popUp/PausePopUp.h"
#include "app/views/popUp/WinPopUp.h"
#include "app/views/story/BaseStoryNode.h"
#include "app/views/teachNode/BaseTeachNode.h"
#include "engine/scene/Stage.h"
#include "sim/players/PlayThrough.h"

namespace hexwick::sim {
namespace {

constexpr int WAITING_STEPS = 6;
constexpr double CLICK_TIME = 0.5;

template <class... Kinds>
bool isOneOf(const Node& node) {
    return (dynamic_cast<const Kinds*>(&node) || ...);
}

// A card of goods is recorded twice, under its own table and under Teach with the same key.
void markSeen(const InstructionCard& card) {
    playerData().setInstructionUnlockData(card.tableType, card.key, true);
    if (card.isOfGoods()) playerData().setInstructionUnlockData(InstructionType::Teach, card.key, true);
}

}  // namespace

// A card counts only while it is still moving; one at rest is left for goOn or goBack to answer.
// The running scene has to be a BaseScene.
bool Traveller::hasInterlude() {
    const BaseScene& scene = *findScene<BaseScene>();
    return engine().stage().isFading() || scene.isTouchBlocked() || scene.find<BaseStoryNode>() ||
           scene.find<BaseTeachNode>() || (scene.getTopPopUp() && !scene.getTopPopUp()->isResting());
}

bool Traveller::passInterlude() {
    if (!hasInterlude()) return false;
    const BaseScene& scene = *findScene<BaseScene>();
    const auto* story = scene.find<BaseStoryNode>();
    const auto* lesson = scene.find<BaseTeachNode>();
    if (story && story->isWaiting()) {
        onSight("story");
        // A story that isn't waiting gets no click, only the steps below.
        click(getCloseButton(*story));
    } else if (const auto target = lesson ? lesson->getTarget() : std::nullopt) {
        onSight("lesson");
        tap(*target);
        runFor(CLICK_TIME);
    }
    // Game time has to pass even when there is nothing to touch, or a caller that loops would
    // never see a fade end.
    step(WAITING_STEPS);
    return true;
}

void Traveller::goOn(double maxSeconds) {
    if (passInterlude()) return;
    BaseScene& scene = *findScene<BaseScene>();
    if (PopUp* card = scene.getTopPopUp()) return answer(*card);
    if (auto* play = findScene<BasePlayScene>()) {
        const auto isInterrupted = [&] { return hasInterlude() || scene.getTopPopUp(); };
        // The result can be dropped, as the next call looks at the screen afresh. Counting `plays`
        // up gives each stretch a number of its own.
        std::ignore = PlayThrough(*this, *play, Skill::Careful, ++plays).playUntil(isInterrupted, maxSeconds);
    } else if (findScene<LevelScene>()) {
        tapCurrentLevel();
    } else {
        click(getActionButton(scene));
    }
}

void Traveller::answer(PopUp& card) {
    onSight("card");
    if (isOneOf<TreasurePopUp>(card)) return openChest(card);
    if (isOneOf<InstructionPopUp, ChooseLevelPopUp, WinPopUp, LosePopUp, EndlessChooseLevelPopUp>(card))
        return click(getActionButton(card));
    // Time away for a full set of hearts, even from zero. The card is still closed with the back
    // key afterwards.
    if (isOneOf<FillHeartPopUp>(card)) leaveFor(HEART_MAX * HEART_RESTORE_TIME);
    backKey();
    settle();
}

void Traveller::openChest(PopUp& card) {
    const Node& ok = getActionButton(card);
    // While the button is hidden a chest is tapped instead, the second in the list, so a later
    // call can find the button visible.
    click(ok.isVisible() ? ok : *findAll<Treasure>(card).at(1));
}

// The map opens with the current level in view, and after a win it walks there by itself.
void Traveller::tapCurrentLevel() {
    const auto isCurrent = [](const LevelButton* button) {
        return button->getLevel() == playerData().getCurrentLevel();
    };
    const std::vector<LevelButton*> buttons = findAll<LevelButton>(getScene());
    const auto current = std::ranges::find_if(buttons, isCurrent);
    // With no button for the current level, the way on starts by going back.
    if (current == buttons.end()) return goBack();
    click(**current);
}

bool Traveller::isAtTitle() {
    return findScene<MainScene>() && !hasInterlude() && !findScene<MainScene>()->getTopPopUp();
}

void Traveller::goBack() {
    if (passInterlude()) return;
    PopUp* card = findScene<BaseScene>()->getTopPopUp();
    if (card && isOneOf<TreasurePopUp>(*card)) return openChest(*card);
    if (card && isOneOf<LoseHeartPopUp, EndlessQuitPopUp>(*card)) return click(getActionButton(*card));
    if (card && isOneOf<PausePopUp>(*card)) return click(*findAll<ButtonNormalSmall>(*card).front());
    backKey();
    settle();
}

void Traveller::goToPlay() {
    // The condition itself moves the game on. goOn is called only outside a play scene or when
    // something covers it, so it never fires a shot here.
    require([this] {
        const auto* play = findScene<BasePlayScene>();
        if (!play || hasInterlude() || play->getTopPopUp()) {
            goOn();
            return false;
        }
        return play->controlItem->canShoot();
    });
}

GameOptions Traveller::quit() {
    // The game is told of the background before its storage is copied, so that anything it saves
    // on that notice is in the copy.
    getEngine().notify(LifeCycle::Background);
    GameOptions next = options;
    next.storage = getStorage();
    // The seed stays in the options and is taken off the start time: a clock at 10,500 with seed
    // 500 gives 10,000.
    next.startTime = getClock().now() - static_cast<std::int64_t>(options.seed);
    return next;
}

void skipToLevel(int level) {
    using namespace InstructionData;
    PlayerData& player = playerData();
    player.setCurrentLevel(level);
    for (int other = 1; other <= LEVEL_MAX; ++other) {
        const bool isWon = other < level;
        // Won levels get one to three stars in a fixed pattern: level 2 gives 3 - 0 = 3, level 3
        // gives 3 - 1 = 2, level 4 gives 3 - 2 = 1. The rest are reset to 0.
        player.setLevelData({.level = other, .star = isWon ? 3 - other * other / 7 % 3 : 0});
        if (const auto story = StoryData::getStory(other)) player.setStoryUnlockData(*story, isWon);
    }
    for (const auto& table :
         {getLevelTable(), getPlayItemTable(), getSpeBubbleTable(), getBoosterItemTable()}) {
        for (const InstructionCard& card : table) {
            // Strictly below: at level 5, a card that unlocks at 4 is seen, and one that unlocks
            // at 5 is still to come.
            if (card.UnlockLevel < level) markSeen(card);
        }
    }
    for (const BaseLesson& lesson : getBaseTable()) {
        if (lesson.UnlockLevel < level)
            player.setInstructionUnlockData(InstructionType::Teach, lesson.TeachIndex, true);
    }
    for (const GoodsRow& goods : GoodsType) {
        // Set both ways, so items beyond the level are locked again, unlike the instructions
        // above, which are only ever marked as seen.
        const bool isUnlocked = goods.UnlockLevel < level;
        if (goods.Kind == GoodsKind::PlayItem) player.setItemUnlockByIndex(goods.Index, isUnlocked);
        if (goods.Kind == GoodsKind::BoosterItem) player.setBoosterItemUnlockByIndex(goods.Index, isUnlocked);
    }
}

}  // namespace hexwick::sim
