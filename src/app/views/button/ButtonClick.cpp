/*
 * Draws a tab in one of two looks and turns touches into clicks through `finger`. A click runs the
 * callback and leaves the look alone; that changes through `setBg`.
 */
#include "app/views/button/ButtonClick.h"

#include "app/views/button/ButtonImage.h"

namespace hexwick {

ButtonClick::ButtonClick(ButtonClickParams given) : params(std::move(given)) {
    bg = addPiece(*this, params.bgImageOne, {.scale = params.scale});
    addPiece(*this, params.image, {.at = params.first, .scale = params.iconScale.value_or(params.scale)});
    secondImage = add<Sprite>({.at = params.second}, params.secondImageOne);
    setTouchEnabled(true);
}

void ButtonClick::setBg(bool flag) {
    // The background is null if its first picture had no name, whereas the second picture is made
    // in any case and needs no check.
    if (bg) bg->setFrame(flag ? params.bgImageOne : params.bgImageTwo);
    secondImage->setFrame(flag ? params.secondImageOne : params.secondImageTwo);
}

bool ButtonClick::onTouchEvent(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        finger.begin(getTouchRect());
        return true;
    }
    if (finger.follow(touch) == ButtonTouch::Outcome::Click && params.onClick) params.onClick();
    return false;
}

}  // namespace hexwick
