/*
 * Builds the title screen once, in the constructor, and then leaves it to run by itself: the
 * sprites loop their own actions and the two mode buttons hand over to App. The circling items
 * share one table of orbit points, which gives both their place and their size. The constructor
 * also decides from the player's data whether a rating card or a lost-diamond card opens. Closing
 * the scene saves that data and exits the app.
 */
#include "app/scenes/MainScene.h"

#include "app/data/LostDiamondData.h"
#include "app/data/PlayerData.h"
#include "app/model/Motions.h"
#include "app/utils/App.h"
#include "app/utils/AudioEx.h"
#include "app/views/button/ButtonBoard.h"
#include "app/views/button/ButtonImage.h"
#include "engine/Engine.h"

namespace hexwick {
namespace {

// The items' 250 lies between Skarrow's 200 and the knife's 300, so an item passes in front of the
// one and behind the other all the way round; only its scale shows its distance.
constexpr int LIGHT_ZORDER = 100;
constexpr int SKARROW_ZORDER = 200;
constexpr int GUANGHUAN_ZORDER = 240;
constexpr int ITEM_ZORDER = 250;
constexpr int KNIFE_ZORDER = 300;
constexpr int BUTTON_ZORDER = 400;
constexpr int TITLE_ZORDER = 500;

constexpr double MOVE_TIME = 0.3;
constexpr double ITEM_BREATH_TIME = 1;
constexpr double SHUIHUA_TIME = 1;
constexpr double GUANGHUAN_TIME = 3;
constexpr Vec2 BREATH{0, 10};
constexpr Vec2 SKARROW_POSITION{240, 430};
constexpr int LEVELS_BEFORE_RATING = 5;

constexpr int CIRCLING_ITEMS = 6;
constexpr double NEAREST_SCALE = 0.75;
constexpr double FURTHEST_SCALE = 0.3;

/// The orbit around Skarrow, from its nearest point, with y down from the top of the design screen.
// clang-format off
constexpr std::array<Vec2, 24> itemMoveTable{{
    {100, 388}, {129, 412}, {165, 432}, {205, 446}, {247, 454}, {287, 455}, {324, 449}, {353, 437},
    {375, 420}, {386, 398}, {388, 372}, {378, 346}, {357, 321}, {329, 297}, {295, 278}, {255, 263},
    {214, 255}, {174, 252}, {137, 259}, {107, 271}, {85, 289}, {72, 311}, {71, 336}, {81, 362},
}};
// clang-format on
constexpr int ORBIT_POINTS = static_cast<int>(itemMoveTable.size());

// Points count from 0, and on round the orbit.
Vec2 getOrbitPosition(int point) {
    // The modulo lets callers count past the end: point 24 is row 0 again, {100, 388}. The table's
    // y runs down and the scene's runs up, hence the subtraction below.
    const Vec2 row = *(itemMoveTable.begin() + point % ORBIT_POINTS);
    return {row.x, CONFIG_SCREEN_HEIGHT - row.y};
}

double getOrbitScale(int point) {
    // Point 0 gives |0 - 1| = 1 and so 0.75, point 6 gives 0.5 and 0.525, and point 12 gives 0 and
    // 0.3. The 2.0 keeps the division from dropping its fraction.
    return std::lerp(FURTHEST_SCALE, NEAREST_SCALE,
                     std::abs(2.0 * (point % ORBIT_POINTS) / ORBIT_POINTS - 1));
}

Action moveSequence(int start) {
    std::vector<Action> lap;
    // The lap begins at the point after the start and ends on the start itself, where the sprite
    // was placed, so it repeats without a jump. 24 steps of 0.3 make 7.2 seconds.
    for (int point = start + 1; point <= start + ORBIT_POINTS; ++point)
        lap.push_back(
            spawn(moveTo(MOVE_TIME, getOrbitPosition(point)), scaleTo(MOVE_TIME, getOrbitScale(point))));
    return repeatForever(sequence(std::move(lap)));
}

std::string getPicture(const std::string& word) {
    return "mainScene/mainscene_" + word + ".png";
}

/// The title rises into the sky of a taller screen.
double getTitleY() {
    return 200 + 0.6 * screenSize().height;
}

}  // namespace

MainScene::MainScene() {
    seedFromReversedTime();
    // Music that is still playing runs on and is not started over.
    if (!isMusicPlaying()) playMusic(AudioMusicName::bgmMenu);
    checkRate();
    setUpBg();
    setUpItems();
    setUpButton();
    setUpBottomItems();
    setUpButtonBoard();
    checkDiamondLost();
}

void MainScene::setUpButtonBoard() {
    add<ButtonBoard>({.at = {40, 40}, .z = BUTTON_ZORDER}, *this,
                     std::vector{FanIcon::Music, FanIcon::Sound, FanIcon::Mail, FanIcon::Rate});
}

void MainScene::onEnter() {
    app().hideBannerAd(*this);
}

void MainScene::setUpBg() {
    const double x = screenCenter().x;
    add<Sprite>({.at = {x, 0}, .anchor = Anchor::BOTTOM}, "bg/main.png");
    add<Sprite>({.at = {x, screenSize().height}, .z = LIGHT_ZORDER, .anchor = Anchor::TOP},
                getPicture("light_1"));
    add<Sprite>({.at = {x, getTitleY()}, .z = TITLE_ZORDER}, T_LANG() + "mainscene_title.png");
    add<Sprite>({.at = {230, 446}, .z = GUANGHUAN_ZORDER}, getPicture("guanghuan"))
        .run(blink(GUANGHUAN_TIME));

    // Both sprites start at one position with the same action, so the knife does not drift from
    // the body.
    const Action bob = sway(ITEM_BREATH_TIME, BREATH);
    add<Sprite>({.at = SKARROW_POSITION, .z = SKARROW_ZORDER}, getPicture("skarrow")).run(bob);
    add<Sprite>({.at = SKARROW_POSITION, .z = KNIFE_ZORDER}, getPicture("skarrow_knife")).run(bob);
}

void MainScene::setUpItems() {
    for (int item = 1; item <= CIRCLING_ITEMS; ++item) {
        // 24 points over 6 items set them 4 apart: item 1 starts at point 4, and item 6 at point
        // 24, which wraps to 0.
        const int start = item * ORBIT_POINTS / CIRCLING_ITEMS;
        add<Sprite>({.at = getOrbitPosition(start), .z = ITEM_ZORDER, .scale = getOrbitScale(start)},
                    getPicture("item_" + std::to_string(item)))
            .run(moveSequence(start));
    }
}

void MainScene::setUpButton() {
    const auto addMode = [this](double y, const std::string& color, const std::string& word,
                                Callback onClick) {
        add<ButtonNormalGuoDong>({.at = {screenCenter().x, y}, .z = BUTTON_ZORDER},
                                 ButtonNormalParams{.onClick = std::move(onClick),
                                                    .bgImage = "#button_bg_" + color + ".png",
                                                    .mainImage = getWordPicture(word)});
    };
    addMode(205, "yellow", "advanture", [] { app().enterLevelScene(); });
    addMode(120, "green", "challenge", [] { app().enterEndlessScene(); });
}

void MainScene::setUpBottomItems() {
    for (const double x : {112, 368}) {
        add<Sprite>({.at = {x, 262}, .z = ITEM_ZORDER, .anchor = Anchor::BOTTOM}, getPicture("shuihua"))
            .run(pulse(SHUIHUA_TIME, 0.8));
    }
    const Action bob = sway(ITEM_BREATH_TIME, -BREATH);
    add<Sprite>({.at = {420, 190}, .z = ITEM_ZORDER}, getPicture("item_right")).run(bob);
    add<ButtonNormalGuoDong>(
        {.at = {424, 62}, .z = BUTTON_ZORDER},
        ButtonNormalParams{.onClick = [] { app().moreGame(); }, .bgImage = getPicture("item_more_game")})
        .run(bob);
}

void MainScene::checkRate() {
    const PlayerData& player = playerData();
    // Level 6 is the first to qualify, and either flag alone holds the card back.
    if (!player.getRate() && !player.getNoRate() && player.getCurrentLevel() > LEVELS_BEFORE_RATING)
        rateMePopUpStart();
}

// Only one such card opens at a time, so a second row waits for the next visit.
void MainScene::checkDiamondLost() {
    for (int index = 1; const LostDiamond& row : LostDiamondData::getData()) {
        if (row.DeviceId == app().getDeviceId() && !playerData().getMessage(index))
            addDiamondPopUpStart(row.Gem, index);
        // Rows for other devices are counted too, because the player's message flags are looked up
        // by a row's place in the list. Reordering the rows would pair them with other flags.
        ++index;
    }
}

void MainScene::sceneClose() {
    playerData().save();
    app().exit();
}

}  // namespace hexwick
