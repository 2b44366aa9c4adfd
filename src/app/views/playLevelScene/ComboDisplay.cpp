/*
 * Lines up the word, an x and the count's digits as sprites, adding up their widths, then plays a
 * single sequence that ends in removal.
 */
#include "app/views/playLevelScene/ComboDisplay.h"

#include <string>

#include "app/string/LangEx.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

ComboDisplay::ComboDisplay(int count) {
    double width = 0;
    const auto append = [&](const std::string& frame) {
        width += add<Sprite>({.at = {width, 0}, .anchor = Anchor::LEFT}, frame).getSize().width;
    };
    append(getWordFrame("combo_yellow_word"));
    for (const char glyph : "x" + std::to_string(count))
        append(std::string("combo_yellow_") + glyph + ".png");
    setSize({width, 0});

    setCascadeOpacity(true);
    setOpacity(0);
    // The wait and the fade-out together last as long as the 0.8 second rise.
    run(sequence(fadeIn(0.4), spawn(moveBy(0.8, {0, 40}), sequence(wait(0.5), fadeOut(0.3))), removeSelf()));
}

}  // namespace hexwick
