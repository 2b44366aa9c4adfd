// A card that slides in from the left, with a title plate, a picture and perhaps stars.
#pragma once

#include <array>

#include "app/views/popUp/BasePopUp.h"

namespace hexwick {

class BaseHengNormalPopUp : public BasePopUp {
protected:
    static constexpr std::array<Placement, 3> STAR_PLACES{
        {{.at = {-70, 160}, .z = 150, .scale = 0.85, .rotation = 41},
         {.at = {0, 179}, .z = 150, .scale = 1},
         {.at = {70, 160}, .z = 150, .scale = 0.85, .rotation = -41}}};

    BaseHengNormalPopUp(CardHost& scene, Size panel);
    /// With no panel.
    explicit BaseHengNormalPopUp(CardHost& scene);

    void setUpTitleOne(std::string_view title);
    /// The word for a level, and its number.
    void setUpTitleTwo(int level, bool isLose = false);
    void setUpClose();

    /// The sunny backdrop of a picture, with its light.
    void setUpMainBgImage(Vec2 at);
    void setUpMainBgImageFang(Vec2 at, Size size);
    Sprite& setUpMainImage(std::string_view image, Vec2 at);
    void setUpStars(int count);

private:
    double getTitleY() const { return bgHeight / 2 - 15; }
};

}  // namespace hexwick
