/*
 * Draws a level's node from the saved game and calls back when an open level is tapped. The frame
 * is worked out again by setEnable, while the stars are read once, at construction.
 */
#include "app/views/levelScene/LevelButton.h"

#include "app/data/LevelData.h"
#include "app/data/PlayerData.h"
#include "app/string/CustomLabel.h"

namespace hexwick {
namespace {

constexpr double TOUCH_RADIUS = 25;
constexpr double SIDE_STAR_SCALE = 17.0 / 21;

constexpr std::array<Placement, 3> STARS{{{.at = {-19, 14}, .scale = SIDE_STAR_SCALE},
                                          {.at = {0, 20}},
                                          {.at = {19, 14}, .scale = SIDE_STAR_SCALE}}};

}  // namespace

// The first frame name is worked out from the level and the enable flag, so both members must stay
// declared before the button.
LevelButton::LevelButton(int level, bool enable, EnterLevel enterLevel)
    : level(level),
      enable(enable),
      enterLevel(std::move(enterLevel)),
      button(add<Sprite>({.at = {0, -10}}, getFrameName())) {
    setUpStars();
    add<CustomLabel>({.at = {0, -28}}, AllFont::White_Blue_Num.sized(25), level);
    button.setTouchHandler([this](const Touch& touch) { return onTouchEnterLevel(touch); });
    button.setSwallowing(false);  // The map scrolls under any finger.
}

void LevelButton::setEnable(bool value) {
    enable = value;
    button.setFrame(getFrameName());
}

bool LevelButton::isCurrent() const {
    return level == playerData().getCurrentLevel();
}

// Gray hides the goal of a closed level. An open one is green if it's the player's current level
// and yellow otherwise, with the goal's number as the suffix.
std::string LevelButton::getFrameName() const {
    if (!enable) return "#level_button_gray.png";
    const LevelTypeNumber goal = Level::getLevelTypeNumber(levelData().getLevelTable(level).levelType);
    return (isCurrent() ? "#level_button_green_" : "#level_button_yellow_") +
           std::to_string(static_cast<int>(goal)) + ".png";
}

void LevelButton::setUpStars() {
    if (enable && !isCurrent()) add<Sprite>({.at = {0, 18}}, "#level_button_star_bg.png");
    for (int star = playerData().getLevelData(level)->star; star > 0; --star) {
        // One star fills the left place, two add the middle and three the right. A count with no
        // place in the table draws nothing for it.
        if (const Placement* place = findRow(STARS, star)) add<Sprite>(*place, "#level_button_star.png");
    }
}

bool LevelButton::onTouchEnterLevel(const Touch& touch) {
    // Measured from the node's origin, not from the sprite, which hangs 10 lower.
    const bool isOnIt = convertToNodeSpace(touch.point).length() < TOUCH_RADIUS;
    // Enters on release, and only if the finger is still on the button, so a drag that began here
    // and moved off scrolls without entering.
    if (touch.phase == TouchPhase::Ended && enable && isOnIt) enterLevel(level);
    return true;
}

}  // namespace hexwick
