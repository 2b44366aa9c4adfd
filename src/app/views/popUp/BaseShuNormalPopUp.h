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

private:
    double offY;
};

}  // namespace hexwick
