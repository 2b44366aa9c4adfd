// Buttons made of pictures, each centred on its offset from the button's middle. A picture that isn't named
// is left out, and `iconScale` follows `scale` unless it is given.
//
//     add<ButtonNormalSmall>({.at = corner},
//                            ButtonNormalParams{.onClick = close, .bgImage = "#button_close.png"});
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/views/button/ButtonBase.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

/// Adds one of a button's pictures, if it has a name.
Sprite* addPiece(Node& button, const std::string& name, const Placement& placement);
/// The frame of a button's word, as "ok", in the player's language.
std::string getWordPicture(std::string_view word);

struct ButtonNormalParams {
    Callback onClick{};
    std::string bgImage{};
    std::string mainImage{};
    OptionalVec2 offset{};  ///< Unless given, (1, 1) on the jelly button and (0, 0) on the small one.
    double scale = 1;
    std::optional<double> iconScale{};
    bool firstClick = false;
};

class ButtonNormalGuoDong : public ButtonBaseGuoDong {
public:
    explicit ButtonNormalGuoDong(const ButtonNormalParams& params);
};

class ButtonNormalSmall : public ButtonBaseSmall {
public:
    explicit ButtonNormalSmall(const ButtonNormalParams& params);
};

struct ButtonDoubleParams {
    Callback onClick{};
    std::string bgImage{};
    std::string firstImage{};
    Vec2 first{};
    std::string secondImage{};
    Vec2 second{};
    double scale = 1;
    std::optional<double> iconScale{};
    bool firstClick = false;
};

class ButtonDoubleGuoDong : public ButtonBaseGuoDong {
public:
    explicit ButtonDoubleGuoDong(const ButtonDoubleParams& params);
};

}  // namespace hexwick
