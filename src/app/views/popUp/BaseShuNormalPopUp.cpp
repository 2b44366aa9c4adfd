#include "app/views/popUp/BaseShuNormalPopUp.h"

#include "engine/Engine.h"

namespace hexwick {

BaseShuNormalPopUp::BaseShuNormalPopUp(CardHost& scene, Size panel, double offY)
    : BasePopUp(scene, {0, -1}, screenSize().height), offY(offY) {
    setUpPanel(panel, offY);
    setPosition(screenCenter() + Vec2{0, screenSize().height});
}

Sprite& BaseShuNormalPopUp::setUpMainImage(std::string_view image) {
    return add<Sprite>({.at = {0, bgHeight / 2}, .z = 10}, image);
}

void BaseShuNormalPopUp::setUpClose(double offsetX) {
    addCloseButton({195 + offsetX, bgHeight / 2 - 15 + offY});
}

}  // namespace hexwick
