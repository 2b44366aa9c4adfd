// A jelly button with an icon and a number on it: a price. Each piece is centred on its offset from the
// button's middle, and one that isn't given is left out.
#pragma once

#include <string>

#include "app/views/button/ButtonBase.h"

namespace hexwick {

enum class WordColor { BROWN, GREEN };

struct ButtonImageWordParams {
    Callback onClick{};
    std::string bgImage{};
    std::string image{};
    Vec2 first{};
    std::string word{};
    Vec2 second{};
    WordColor color = WordColor::BROWN;
    std::string attach{};  ///< Laid over all the rest.
    Vec2 third{};
    Vec2 attachScale{1, 1};
    bool firstClick = false;
};

class ButtonImageWordGuoDong : public ButtonBaseGuoDong {
public:
    explicit ButtonImageWordGuoDong(const ButtonImageWordParams& params);
};

}  // namespace hexwick
