/*
 * Positions and dresses a card that starts one screen width to the left of centre and travels
 * right to its resting place. The title, close button and title number are placed from bgHeight,
 * which is 0 until setUpBg records the panel's height, so a subclass that passes no panel must
 * call setUpBg before it adds them.
 */
#include "app/views/popUp/BaseHengNormalPopUp.h"

#include "engine/Engine.h"

namespace hexwick {

BaseHengNormalPopUp::BaseHengNormalPopUp(CardHost& scene, Size panel) : BaseHengNormalPopUp(scene) {
    setUpBg(panel, 0);
}

BaseHengNormalPopUp::BaseHengNormalPopUp(CardHost& scene)
    : BasePopUp(scene, {1, 0}, screenSize().width + 100) {
    // The exit distance is 100 more than the screen's width, so the card leaves to a point beyond
    // the one where it starts.
    setPosition(screenCenter() - Vec2{screenSize().width, 0});
}

void BaseHengNormalPopUp::setUpTitleOne(std::string_view title) {
    add<Sprite>({.at = {0, getTitleY()}, .z = 10}, "#popup_bg_title.png");
    add<CustomLabel>({.at = {0, getTitleY()}, .z = 20}, AllFont::White_Blue_36, title).fitWidth(320);
}

void BaseHengNormalPopUp::setUpTitleTwo(int level, bool isLose) {
    add<Sprite>({.at = {0, getTitleY()}, .z = 10},
                isLose ? "#popup_bg_title_lose.png" : "#popup_bg_title.png");
    auto& word =
        add<CustomLabel>({.at = {-20, getTitleY()}, .z = 20}, AllFont::White_Blue_36, _i18n("LEVEL"));
    word.setScale({0.9 * word.getFontScale(), word.getFontScale()});  // To keep clear of a long number.
    add<CustomLabel>({.at = {65, getTitleY()}, .z = 20}, AllFont::Yellow_Blue, level);
}

void BaseHengNormalPopUp::setUpClose() {
    addCloseButton({205, bgHeight / 2 - 20});
}

void BaseHengNormalPopUp::setUpMainBgImage(Vec2 at) {
    add<Sprite>({.at = at, .z = 10}, "#popup_bg_main.png");
    add<Sprite>({.at = at, .z = 15, .scale = 0.8}, "#popup_main_light.png");
}

void BaseHengNormalPopUp::setUpMainBgImageFang(Vec2 at, Size size) {
    addSquareFrame(*this, {.at = at}, size);
}

Sprite& BaseHengNormalPopUp::setUpMainImage(std::string_view image, Vec2 at) {
    return add<Sprite>({.at = at, .z = 20}, image);
}

void BaseHengNormalPopUp::setUpStars(int count) {
    add<Sprite>({.at = {0, 170}, .z = 100}, "#popup_star_bg.png");
    // Places fill from the left, and count drops by one at each: 2 lights the left and middle
    // stars, 0 or less lights none, and more than 3 still lights three.
    for (const Placement& place : STAR_PLACES) {
        if (count-- > 0) add<Sprite>(place, "#popup_star_big.png");
    }
}

}  // namespace hexwick
