// A tab. It clicks the moment the finger is lifted, with no motion and no lock-out, and its owner says which
// of its two looks it shows.
#pragma once

#include <optional>
#include <string>

#include "app/views/button/ButtonTouch.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

struct ButtonClickParams {
    Callback onClick{};
    std::string bgImageOne{};
    std::string bgImageTwo{};
    std::string image{};
    Vec2 first{};
    std::string secondImageOne{};
    std::string secondImageTwo{};
    Vec2 second{};
    double scale = 1;                   ///< Of the background.
    std::optional<double> iconScale{};  ///< Of `image`; the background's unless given.
};

class ButtonClick : public Node {
public:
    explicit ButtonClick(ButtonClickParams params);

    /// True shows the first look, which it starts with.
    void setBg(bool flag);

    bool onTouchEvent(const Touch& touch) override;

private:
    ButtonClickParams params;
    ButtonTouch finger;
    Handle<Sprite> bg;
    Handle<Sprite> secondImage;
};

}  // namespace hexwick
