#include "app/views/button/ButtonImage.h"

namespace hexwick {
namespace {

Sprite* addMainImage(Node& button, const ButtonNormalParams& params, Vec2 usualOffset) {
    return addPiece(
        button, params.mainImage,
        {.at = params.offset.value_or(usualOffset), .scale = params.iconScale.value_or(params.scale)});
}

}  // namespace

Sprite* addPiece(Node& button, const std::string& name, const Placement& placement) {
    return name.empty() ? nullptr : &button.add<Sprite>(placement, name);
}

ButtonNormalGuoDong::ButtonNormalGuoDong(const ButtonNormalParams& params)
    : ButtonBaseGuoDong(params.onClick, params.firstClick),
      bg(addPiece(*this, params.bgImage, {.scale = params.scale})),
      mainImage(addMainImage(*this, params, {1, 1})) {}

ButtonNormalSmall::ButtonNormalSmall(const ButtonNormalParams& params)
    : ButtonBaseSmall(params.onClick),
      bg(addPiece(*this, params.bgImage, {.scale = params.scale})),
      mainImage(addMainImage(*this, params, {0, 0})) {}

ButtonDoubleGuoDong::ButtonDoubleGuoDong(const ButtonDoubleParams& params)
    : ButtonBaseGuoDong(params.onClick, params.firstClick),
      bg(addPiece(*this, params.bgImage, {.scale = params.scale})),
      firstImage(addPiece(*this, params.firstImage,
                          {.at = params.first, .scale = params.iconScale.value_or(params.scale)})),
      secondImage(addPiece(*this, params.secondImage,
                           {.at = params.second, .scale = params.iconScale.value_or(params.scale)})) {}

}  // namespace hexwick
