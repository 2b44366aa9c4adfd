/*
 * Builds three gauges on one line below the screen's top and reads the balances again in each
 * frame, so nobody has to tell the bar about a purchase or a spent heart. With full hearts, a
 * picture takes the place of the count-down and the plus button is disabled.
 */
#include "app/views/levelScene/LevelTopBar.h"

#include <fmt/format.h>

#include "app/data/PlayerData.h"
#include "app/string/CustomLabel.h"
#include "app/views/button/ButtonAdd.h"
#include "app/views/button/SceneHost.h"
#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

constexpr double LINE_BELOW_TOP = 28;
constexpr double HEART_X = 82;
constexpr double COIN_X = 240;
constexpr double DIAMOND_X = 398;

// From the middle of a gauge.
constexpr double ICON_OFFSET = -52;
constexpr double LABEL_OFFSET = 5;
constexpr double BUTTON_OFFSET = 58;

constexpr double LABEL_WIDTH = 68;
constexpr double COUNT_DOWN_SCALE = 0.9;

Vec2 onLine(double x) {
    return {x, screenSize().height - LINE_BELOW_TOP};
}

bool isFull() {
    return playerData().getHeart() >= HEART_MAX;
}

// Asks again at the press, as the hearts may have filled up since the last refresh.
void fillHeart(SceneHost& scene) {
    if (!isFull()) scene.fillHeartPopUpStart();
}

std::string getCountDown() {
    // Dropping the fraction of the time passed rounds the time left up: after 10.7 seconds, 10 are
    // taken off. With 125 seconds left it reads "02:05".
    const int seconds = HEART_RESTORE_TIME - static_cast<int>(playerData().getHeartCountTime());
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void showBalance(CustomLabel& label, int balance) {
    label.setText(balance);
    // Back to the font's own scale before fitting; otherwise a label once shrunk for a long number
    // would stay small for a short one.
    label.setScale(label.getFontScale());
    label.fitWidth(LABEL_WIDTH);
}

}  // namespace

// The picture for full hearts takes its place from the hearts' label, so that gauge must stay
// declared before it. The buttons keep a reference to the scene, which has to outlive the bar.
LevelTopBar::LevelTopBar(SceneHost& scene)
    : hearts(addGauge("#level_scene_heart_bg.png", HEART_X, [&scene] { fillHeart(scene); })),
      coins(addGauge("#level_scene_coin_bg.png", COIN_X, [&scene] { scene.purchaseCoinPopUpStart(); })),
      diamonds(
          addGauge("#level_scene_gem_bg.png", DIAMOND_X, [&scene] { scene.purchaseDiamondPopUpStart(); })),
      heartLabel(add<CustomLabel>({.at = onLine(HEART_X + ICON_OFFSET)}, AllFont::Instruction_Small_White)),
      fullLabel(add<Sprite>({.at = hearts.label.getPosition()}, "#bar_icon_full.png")) {
    add<Sprite>({.at = {0, screenSize().height}, .z = -1, .anchor = Anchor::TOP_LEFT},
                "#level_scene_black_bg.png");
    // Set once, since refresh changes the count-down's text but not its scale.
    hearts.label.setScale(COUNT_DOWN_SCALE * hearts.label.getFontScale());
    refresh();
    scheduleUpdate();
}

// Places a gauge's parts around its middle: for the hearts at x 82, the label is at 87 and the
// button at 140.
LevelTopBar::Gauge LevelTopBar::addGauge(std::string_view picture, double x, Callback onAdd) {
    add<Sprite>({.at = onLine(x)}, picture);
    auto& button = add<ButtonAdd>({.at = onLine(x + BUTTON_OFFSET)}, std::move(onAdd));
    return {add<CustomLabel>({.at = onLine(x + LABEL_OFFSET)}, AllFont::Small_Brown_Num), button};
}

void LevelTopBar::refresh() {
    heartLabel.setText(playerData().getHeart());
    fullLabel.setVisible(isFull());
    hearts.label.setVisible(!isFull());
    hearts.label.setText(getCountDown());
    hearts.button.setEnabled(!isFull());
    showBalance(coins.label, playerData().getCoin());
    showBalance(diamonds.label, playerData().getDiamond());
}

}  // namespace hexwick
