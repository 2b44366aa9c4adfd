#include "app/views/playLevelScene/ComboDisplay.h"

#include <string>

#include "engine/scene/Sprite.h"

namespace hexwick {

ComboDisplay::ComboDisplay(int count) {
    double width = 0;
    const auto append = [&](const std::string& piece) {
        const Placement next{.at = {width, 0}, .anchor = Anchor::LEFT};
        width += add<Sprite>(next, "combo_yellow_" + piece + ".png").getSize().width;
    };
    append("word");
    append("x");
    for (const char digit : std::to_string(count)) append({digit});
    setSize({width, 0});

    setCascadeOpacity(true);
    setOpacity(0);
    run(sequence(fadeIn(0.4), spawn(moveBy(0.8, {0, 40}), sequence(wait(0.5), fadeOut(0.3))), removeSelf()));
}

}  // namespace hexwick
