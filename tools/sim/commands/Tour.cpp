// A picture of every scene and card, on the platform, in the language and on the screen that the settings ask
// for.
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "app/boards/BubbleBoard.h"
#include "app/data/LevelData.h"
#include "app/data/PlayerData.h"
#include "app/scenes/BaseEndlessTimeScene.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/views/button/ButtonBoard.h"
#include "app/views/button/ButtonImage.h"
#include "app/views/endlessScene/EndlessLosePopUp.h"
#include "app/views/endlessScene/EndlessModeItem.h"
#include "app/views/endlessScene/EndlessScoreTime.h"
#include "app/views/endlessScene/Treasure.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/popUp/LosePopUp.h"
#include "app/views/popUp/SaveMePopUp.h"
#include "app/views/popUp/WinPopUp.h"
#include "app/views/purchasePopUp/PaymentTypeTable.h"
#include "engine/core/Environment.h"
#include "engine/sdl/Camera.h"
#include "sim/commands/Commands.h"
#include "sim/travel/Traveller.h"

namespace hexwick::sim {
namespace {

constexpr int SHOWCASE_LEVEL = 30;

// Walks one running game from sight to sight and saves a numbered picture at each. The show
// methods share that game, so each must leave it in a state from which the next can move on;
// showTitle() has to be first, as it photographs the scene the game starts in.
class Tour : public Traveller {
public:
    // The Traveller base is built before the members, so the game exists by the time the camera
    // asks for engine().
    Tour(const GameOptions& options, std::filesystem::path folder)
        : Traveller(options), folder(std::move(folder)), camera(engine()) {}

    void showTitle();
    void showMapAndShop();
    void showRoadTo(int level);
    void showItems();
    void showResults();
    void showRush(EndlessMode mode);
    // `afterSeconds` is game time that passes before the picture is taken. With 0 the picture
    // shows the game just as the last step left it.
    void shoot(std::string_view name, double afterSeconds = 1.5);

private:
    /// Shows a card that has just been opened, and closes it.
    void showCard(std::string_view name);
    void showPauseMenu(std::string_view prefix);
    void showChest();
    void visitMap(int level);
    BasePlayScene& startLevel(int level);
    // Needs a BaseScene to be running, as the result of the search is not tested.
    BaseScene& scene() { return *findScene<BaseScene>(); }

    std::filesystem::path folder;
    Camera camera;
    // Runs on through the whole tour, so the files sort in the order of the visit.
    int count = 0;
};

void Tour::shoot(std::string_view name, double afterSeconds) {
    runFor(afterSeconds);
    camera.shoot().save(folder / fmt::format("{:03}-{}.png", ++count, name));
}

// The back key and the wait for rest leave the scene ready for the next card. A sight that must
// stay open is taken with shoot() instead.
void Tour::showCard(std::string_view name) {
    shoot(name);
    backKey();
    settle();
}

void Tour::visitMap(int level) {
    skipToLevel(level);
    playerData().addHeart(HEART_MAX);
    getApp().enterLevelScene({});
    settle();
}

// The returned scene lasts only until another replaces it, which is why showItems() calls this
// anew for each item instead of keeping one reference.
BasePlayScene& Tour::startLevel(int level) {
    getApp().enterPlayLevelScene(level, {Goods::MIAOZHUNXIAN, Goods::SANQIU});
    goToPlay();
    return *findScene<BasePlayScene>();
}

void Tour::showTitle() {
    shoot("title");
    tap(find<ButtonBoard>()->getWorldPosition());
    shoot("title-settings");
    scene().rateMePopUpStart();
    showCard("rate");
    scene().addDiamondPopUpStart(20, 1);
    showCard("lost-gems");
}

void Tour::showRoadTo(int level) {
    const auto name = [level](std::string_view sight) { return fmt::format("level-{}-{}", level, sight); };
    visitMap(level);
    // Called for the sights met on the way, while goToPlay() runs.
    onSight = [&](std::string_view sight) { shoot(name(sight), 0.6); };
    goToPlay();
    // The hook refers to the local `name`, so it must be replaced before this method returns.
    onSight = [](std::string_view) {};
    goOn(4);
    shoot(name("play"), 0);
}

void Tour::showMapAndShop() {
    for (const int level : {20, 55, 75, 90, 125, 158}) {
        visitMap(level);
        shoot(fmt::format("map-{}", level));
    }
    // visitMap() has just added HEART_MAX hearts, so two are taken away before the card that
    // refills them is opened.
    playerData().addHeart(-2);
    scene().fillHeartPopUpStart();
    showCard("hearts");
    scene().helpNoobPopUpStart();
    showCard("help");
    scene().buyItemPopUpStart(Goods::TONGSE);
    showCard("item-shop");
    scene().notEnoughPopUpStart(Goods::COIN, {});
    showCard("not-enough");
    scene().purchaseCoinPopUpStart();
    // Not closed, unlike the cards above, because the steps that follow go on within the shop.
    shoot("shop-coins");
    scene().purchaseDiamondPopUpStart();
    shoot("shop-gems");
    // Where no chooser is on show this picture is left out, and the numbers of all later pictures
    // are one lower.
    if (const Node* chooser = find<PaymentTypeTable>()) {
        tap(getActionButton(*chooser));
        shoot("shop-methods");
    }
}

void Tour::showItems() {
    // How long after the hit each item is at its most telling. The wait differs from 0.1 to 2.1
    // seconds, so one common delay would miss some of them.
    const std::array<std::pair<ItemType, double>, 5> secondsFromHitToClimax{{{ItemType::BAIDA, 0.15},
                                                                             {ItemType::ZHADAN, 0.1},
                                                                             {ItemType::YULEI, 0.15},
                                                                             {ItemType::TONGSE, 2.1},
                                                                             {ItemType::DIANCI, 0.7}}};
    for (const auto& [item, seconds] : secondsFromHitToClimax) {
        const BasePlayScene& play = startLevel(SHOWCASE_LEVEL);
        play.controlItem->getBubbleShooter().useItem(item);
        settle();
        tap(Vec2{280, 500});
        // The hit shows either as a board in motion or as the first points of this fresh level.
        // The item's seconds count from that moment.
        require([&] { return !play.board->isSettled() || play.score->getTally().currentScore > 0; });
        shoot(fmt::format("item-{}", static_cast<int>(item)), seconds);
    }
    BasePlayScene& play = startLevel(SHOWCASE_LEVEL);
    // Raises the combo directly, as a run of hits would, so no shots need to be aimed.
    for (int burst = 0; burst < HERO_MODE_TRIGGER; ++burst) play.score->updateComboCount(true);
    shoot("fever-title", 1.2);
    runFor(2);
    // The touch is held while the picture is taken and let go only afterwards.
    press({420, 420});
    shoot("fever", 0.5);
    release({420, 420});
}

// Used in the middle of play. showCard() closes the quit card and the last back key follows it,
// after which both callers play on in the same scene.
void Tour::showPauseMenu(std::string_view prefix) {
    backKey();
    shoot(fmt::format("{}pause", prefix));
    goBack();
    showCard(fmt::format("{}quit", prefix));
    backKey();
}

void Tour::showResults() {
    getApp().enterPlayLevelScene(5);
    shoot("goal", 2.2);
    goToPlay();
    showPauseMenu("");
    while (!findScene<BasePlayScene>()->score->isTargetComplete()) goOn(1);
    // Taken as soon as the target is met, since the win card comes only after this.
    shoot("shower", 1);
    waitFor<WinPopUp>();
    shoot("win", 5);

    BasePlayScene& play = startLevel(SHOWCASE_LEVEL);
    // Takes away exactly what is left: with 25 bubbles the change is -25 and the count is 0.
    play.score->changeBubbleAmount(-play.score->getBubbleAmount());
    // The condition itself taps, so the taps are repeated for as long as the card has not come.
    require([&] {
        tap(Vec2{30, 400});
        return play.find<SaveMePopUp>();
    });
    // Closing this card with the back key turns the offer down, which leads to the losing card in
    // the next picture.
    showCard("save-me");
    shoot("lose");
}

void Tour::showChest() {
    waitFor<Treasure>();
    shoot("chests", 2);
    tap(*find<Treasure>());
    shoot("chest-open", 3);
    goOn();
    shoot("wave", 0.5);
    goToPlay();
}

void Tour::showRush(EndlessMode mode) {
    const std::string prefix = fmt::format("rush-{}-", EndlessModeTable[mode].Index);
    getApp().enterEndlessScene({.autoStartMode = mode});
    shoot(prefix + "start", 2.5);
    goOn();
    shoot(prefix + "goal");
    // Holds for the rest of the method, as the waves of a rush are all played in this one scene.
    auto& rush = *findScene<BaseEndlessTimeScene>();
    require([&] { return rush.getEndlessLevel() == 1; });
    shoot(prefix + "ready", 2.3);
    runFor(2);
    showPauseMenu(prefix);
    goOn(12);
    shoot(prefix + "play", 0);
    // Time is added before each stretch of play so that the clock does not end the rush before its
    // second wave. A card on top also ends the loop, since play cannot go on beneath it.
    while (rush.getEndlessLevel() < 2 && !rush.getTopPopUp()) {
        rush.getTimer().addTime(5);
        goOn(5);
    }
    if (mode == EndlessMode::BOSSRUSH) showChest();
    runFor(2);
    // Sets the clock to 8 seconds whatever it showed: with 50 left it adds -42.
    rush.getTimer().addTime(8 - rush.getTimer().getCurrentTime());
    shoot(prefix + "hurry");
    // Nothing adds time any more, so the clock runs out and brings this card. Turning it down
    // leads to the end of the rush.
    waitFor<SaveMePopUp>();
    showCard(prefix + "add-time");
    shoot(prefix + "game-over", 6);
}

/// Every level that tells or teaches something, and the first of each type.
std::set<int> listSights() {
    using namespace InstructionData;
    // A set, so that a level with several sights is visited once, and the levels come in ascending
    // order.
    std::set<int> levels(StoryLevelTable.begin(), StoryLevelTable.end());
    for (const auto& table :
         {getLevelTable(), getPlayItemTable(), getSpeBubbleTable(), getBoosterItemTable()}) {
        for (const InstructionCard& card : table) levels.insert(card.UnlockLevel);
    }
    for (const BaseLesson& lesson : getBaseTable()) levels.insert(lesson.UnlockLevel);
    std::set<LevelType> types;
    for (int level = 1; level <= LEVEL_MAX; ++level) {
        const LevelType type = levelData().getLevelTable(level).levelType;
        // insert() reports true only for a type not met before. Levels of type BigBoss are taken
        // every time, not just the first.
        if (types.insert(type).second || type == LevelType::BigBoss) levels.insert(level);
    }
    return levels;
}

GameOptions readSettings() {
    const Environment environment = Environment::ofProcess();
    // Describing the device needs a storage. This one lives in memory and is gone when the
    // function returns.
    MemoryStorage nowhere;
    const DeviceInfo device = environment.describeDevice(nowhere);
    // `run` starts the game as for a player, which gives showTitle() its scene.
    return {.run = true,
            .platform = toPlatform(device.platform),
            .language = device.language,
            .screenHeight = device.screen.height};
}

}  // namespace

void runTour(Arguments& arguments) {
    const std::filesystem::path folder = arguments.takeWord("the folder");
    arguments.finish();
    std::filesystem::create_directories(folder);
    Tour tour(readSettings(), folder);
    tour.showTitle();
    for (const int level : listSights()) tour.showRoadTo(level);
    tour.showMapAndShop();
    tour.showItems();
    tour.showResults();
    tour.getApp().enterEndlessScene({});
    tour.shoot("rushes");
    for (const EndlessMode mode : ENDLESS_MODES) tour.showRush(mode);
    // Comes last, when every part of the tour has been shown.
    tour.requireAllAssets();
}

}  // namespace hexwick::sim
