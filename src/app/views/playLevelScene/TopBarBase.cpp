#include "app/views/playLevelScene/TopBarBase.h"

#include "app/views/button/ButtonImage.h"
#include "engine/Engine.h"

namespace hexwick {

TopBarBase::TopBarBase(Callback onPause) {
    add<Sprite>({.at = fromTop(240, 32.5)}, "topScoreBarBg.png");
    add<ButtonNormalSmall>({.at = fromTop(445, 30)},
                           ButtonNormalParams{.onClick = std::move(onPause), .bgImage = "#button_pause.png"});
}

Vec2 TopBarBase::fromTop(double x, double depth) {
    return {x, screenSize().height - depth};
}

}  // namespace hexwick
