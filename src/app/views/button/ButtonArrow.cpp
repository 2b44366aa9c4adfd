/*
 * Asks the strip for the page before or after its current one on each click; ButtonBaseSmall
 * supplies the touch handling and the bounce.
 */
#include "app/views/button/ButtonArrow.h"

#include "engine/scene/Sprite.h"
#include "engine/widgets/PagedStrip.h"

namespace hexwick {
namespace {

/// Much taller than the picture, so that it is easy to hit.
constexpr Size TOUCH_AREA{40, 100};

}  // namespace

ButtonArrow::ButtonArrow(PagedStrip& scrollItemBar, ButtonDirection buttonDirection)
    : ButtonBaseSmall([this] { onClick(); }), scrollItemBar(scrollItemBar), buttonDirection(buttonDirection) {
    setSize(TOUCH_AREA);
    add<Sprite>({.at = TOUCH_AREA.center()}, buttonDirection == ButtonDirection::LEFT
                                                 ? "#button_booster_arrow_left.png"
                                                 : "#button_booster_arrow_right.png");
}

void ButtonArrow::onClick() {
    // The strip may be gone before the arrow, and the click then does nothing. From page 2, left
    // asks for page 1 and right for page 3.
    if (scrollItemBar)
        scrollItemBar->slideToPage(scrollItemBar->getPage() +
                                   (buttonDirection == ButtonDirection::LEFT ? -1 : 1));
}

}  // namespace hexwick
