/*
 * Slides the panel between its closed place and an open height that depends on the ads setting.
 * The wanted state flips as a slide begins, while touch is switched on only when an opening slide
 * arrives and off as soon as a closing one starts.
 */
#include "app/views/playLevelScene/ItemBoard.h"

#include "app/data/PlayerData.h"
#include "app/views/playLevelScene/ButtonPlayItem.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

constexpr Vec2 CLOSED_POSITION{215, -70};
constexpr double SLIDE_TIME = 0.5;
constexpr Vec2 FIRST_BUTTON{-163, 23};
constexpr double BUTTON_SPACING = 77;

/// Without ads there is no banner to stay clear of.
bool standsLow() {
    return playerData().getNoAds();
}

}  // namespace

ItemBoard::ItemBoard(HudScene& scene) {
    setPosition(CLOSED_POSITION);
    add<Sprite>({}, "topScoreBarBg.png");
    Vec2 place = FIRST_BUTTON;
    for (const Goods item : PLAY_ITEMS) {
        buttons.emplace_back(add<ButtonPlayItem>({.at = place}, scene, item));
        place.x += BUTTON_SPACING;
    }
    setButtonEnabled(false);
}

Vec2 ItemBoard::getTogglePosition() {
    return {445, standsLow() ? 35 : 115};
}

void ItemBoard::useItemBoard() {
    // Goes by where the panel is heading, so a tap in the middle of a slide turns it round.
    if (isWantedOpen) return closeItemBoardAnimation();
    openItemBoardAnimation();
}

void ItemBoard::openItemBoardAnimation() {
    isWantedOpen = true;
    slideTo(standsLow() ? 15 : 90, [this] { setButtonEnabled(true); });
}

void ItemBoard::closeItemBoardAnimation() {
    // Closing a closed panel does nothing, so callers need not check first.
    if (!std::exchange(isWantedOpen, false)) return;
    setButtonEnabled(false);
    slideTo(CLOSED_POSITION.y, {});
}

void ItemBoard::slideTo(double y, Callback onArrival) {
    // Also drops the arrival call of an unfinished opening, which would otherwise enable the
    // buttons of a closed panel.
    stopAllActions();
    run(sequence(moveTo(SLIDE_TIME, {CLOSED_POSITION.x, y}), call(std::move(onArrival))));
}

// The open panel also keeps a touch between its buttons from aiming.
void ItemBoard::setButtonEnabled(bool enable) {
    setTouchEnabled(enable);
    for (Node* button : buttons) button->setTouchEnabled(enable);
}

}  // namespace hexwick
