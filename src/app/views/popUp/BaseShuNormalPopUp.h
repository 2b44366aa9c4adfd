// A card that drops in from above, with its picture on the panel's top edge.
#pragma once

#include "app/views/popUp/BasePopUp.h"

namespace hexwick {

class BaseShuNormalPopUp : public BasePopUp {
protected:
    /// The panel is raised by `offY`.
    BaseShuNormalPopUp(CardHost& scene, Size panel, double offY = 0);

    Sprite& setUpMainImage(std::string_view image);
    void setUpClose(double offsetX = 0);

    /// All of a small card that states something and asks, but for its button, which belongs at ANSWER_Y.
    void setUpQuestion(std::string_view image, std::string_view statement, std::string_view question,
                       const LabelStyle& questionStyle = AllFont::Instruction_Small);
    static constexpr double ANSWER_Y = -100;

private:
    double offY;
};

}  // namespace hexwick
