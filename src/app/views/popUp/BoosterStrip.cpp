/*
 * Shows one button for each booster and turns the player's choice into a BoosterTable when a level
 * starts. The choice is held by the buttons themselves, and useBoosterItem reads it from them
 * through plain pointers, so the cells must still exist when it is called.
 */
#include "app/views/popUp/BoosterStrip.h"

#include "app/data/PlayerData.h"
#include "app/views/button/ButtonArrow.h"
#include "app/views/button/ButtonBoosterItem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/PagedStrip.h"

namespace hexwick {

BoosterStrip::BoosterStrip(SceneHost& scene, PlayedLevel level, std::span<const Goods> boosters)
    : level(level) {
    auto& scrollItemBar = add<PagedStrip>({.anchor = Anchor::CENTER}, Size{330, 130}, 3);
    for (const Goods booster : boosters) {
        Node& cell = scrollItemBar.addCell();
        auto& button = cell.add<ButtonBoosterItem>({.at = cell.getSize().center()}, scene, booster);
        button.add<Node>({}, cell.getSize());  // The whole cell takes its taps.
        gameBoosterItemButtons.push_back(&button);
    }
    add<ButtonArrow>({.at = {-178, 0}}, scrollItemBar, ButtonDirection::LEFT);
    add<ButtonArrow>({.at = {178, 0}}, scrollItemBar, ButtonDirection::RIGHT);
    for (const double y : {60, -65}) add<Sprite>({.at = {0, y}}, "#popup_line_1.png");
}

// Neither saves nor clears the choice, so it should be called once per start, with a save after
// it.
BoosterTable BoosterStrip::useBoosterItem() const {
    BoosterTable table;
    for (const ButtonBoosterItem* button : gameBoosterItemButtons) {
        // The order matters: a booster that was not chosen never reaches spend. One that was
        // chosen but cannot be paid for is left out of both the report and the table.
        if (!button->getEnable() || !playerData().spend(button->getName(), 1)) continue;
        playerData().addUseItemData({button->getName(), level});
        table.setUse(button->getName(), true);
    }
    return table;
}

}  // namespace hexwick
