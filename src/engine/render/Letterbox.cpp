/*
 * Scales the screen by the tighter side, flips y and centres the result.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace hexwick {

Transform letterbox(Size screen, Size pixels) {
    // A 100 by 50 screen in 300 by 200 pixels gets scale 3: y 50 lands on pixel row 25, y 0 on
    // 175.
    const double scale = std::min(pixels.width / screen.width, pixels.height / screen.height);
    const double width = std::round(screen.width * scale);
    const double height = std::round(screen.height * scale);
    return {.a = width / screen.width,
            .d = -height / screen.height,
            .tx = std::floor((pixels.width - width) / 2),
            .ty = std::floor((pixels.height - height) / 2) + height};
}

}  // namespace hexwick
