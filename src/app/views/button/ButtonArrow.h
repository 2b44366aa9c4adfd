// The arrow beside a paged strip, which turns one page. At the strip's end it still sounds and bounces.
#pragma once

#include "app/views/button/ButtonBase.h"

namespace hexwick {

class PagedStrip;

enum class ButtonDirection { LEFT, RIGHT };

class ButtonArrow : public ButtonBaseSmall {
public:
    ButtonArrow(PagedStrip& scrollItemBar, ButtonDirection buttonDirection);

private:
    void onClick();

    Handle<PagedStrip> scrollItemBar;
    ButtonDirection buttonDirection;
};

}  // namespace hexwick
