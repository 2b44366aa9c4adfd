/*
 * Sets up a card that starts one screen height above the centre and comes down, and leaves by the
 * same way up. The constructor draws the panel first, since the picture and the close button take
 * their height from it.
 */
#include "app/views/popUp/BaseShuNormalPopUp.h"

#include "engine/Engine.h"

namespace hexwick {

BaseShuNormalPopUp::BaseShuNormalPopUp(CardHost& scene, Size panel, double offY)
    : BasePopUp(scene, {0, -1}, screenSize().height), offY(offY) {
    setUpBg(panel, offY);
    setPosition(screenCenter() + Vec2{0, screenSize().height});
}

Sprite& BaseShuNormalPopUp::setUpMainImage(std::string_view image) {
    return add<Sprite>({.at = {0, bgHeight / 2}, .z = 10}, image);
}

void BaseShuNormalPopUp::setUpClose(double offsetX) {
    // bgHeight leaves out the panel's shift, so offY is added to keep the button at the corner. A
    // panel 330 high with no shift puts it at y = 150.
    addCloseButton({195 + offsetX, bgHeight / 2 - 15 + offY});
}

void BaseShuNormalPopUp::setUpQuestion(std::string_view image, std::string_view statement,
                                       std::string_view question, const LabelStyle& questionStyle) {
    setUpMainImage(image);
    setUpClose();
    addNarrowLabel(AllFont::Instruction_Big, statement, {0, 50});
    addNarrowLabel(questionStyle, question, {0, 10});
    addLine(-40);
}

}  // namespace hexwick
