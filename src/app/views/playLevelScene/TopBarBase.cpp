/*
 * Lays out the plank, its pause button and the wells, measuring heights down from the top edge so
 * that they suit any screen height.
 */
#include "app/views/playLevelScene/TopBarBase.h"

#include "app/views/button/ButtonImage.h"
#include "engine/Engine.h"

namespace hexwick {

TopBarBase::TopBarBase(Callback onPause) {
    // The plank lies at -2 so that wells, at -1, show above it.
    add<Sprite>({.at = fromTop(240, 32.5), .z = -2}, "topScoreBarBg.png");
    add<ButtonNormalSmall>({.at = fromTop(445, 30)},
                           ButtonNormalParams{.onClick = std::move(onPause), .bgImage = "#button_pause.png"});
}

void TopBarBase::addWell(const std::string& key, double x) {
    add<Sprite>({.at = fromTop(x, 30), .z = -1}, "top_bar_well_" + key + ".png");
}

Vec2 TopBarBase::fromTop(double x, double depth) {
    return {x, screenSize().height - depth};
}

}  // namespace hexwick
