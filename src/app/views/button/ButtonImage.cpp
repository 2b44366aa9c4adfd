/*
 * Builds buttons by stacking sprites on one of two bases, which take the click callback. The
 * background is added before the icons, and each picture goes through the one function that skips
 * empty names.
 */
#include "app/views/button/ButtonImage.h"

#include "app/string/LangEx.h"

namespace hexwick {
namespace {

// Offset and icon scale fall back separately: with a scale of 0.8 and neither of them given, the
// icon sits at `usualOffset` and is drawn at 0.8.
void addPieces(Node& button, const ButtonNormalParams& params, Vec2 usualOffset) {
    addPiece(button, params.bgImage, {.scale = params.scale});
    addPiece(button, params.mainImage,
             {.at = params.offset.value_or(usualOffset), .scale = params.iconScale.value_or(params.scale)});
}

}  // namespace

// Returns null when nothing was added, so whoever keeps the pointer must check it.
Sprite* addPiece(Node& button, const std::string& name, const Placement& placement) {
    return name.empty() ? nullptr : &button.add<Sprite>(placement, name);
}

// Word and language are joined with nothing between them, so any separator has to come from
// `FONT_LANG()`.
std::string getWordPicture(std::string_view word) {
    return "#button_icon_" + std::string(word) + FONT_LANG() + ".png";
}

ButtonNormalGuoDong::ButtonNormalGuoDong(const ButtonNormalParams& params)
    : ButtonBaseGuoDong(params.onClick, params.firstClick) {
    addPieces(*this, params, {1, 1});
}

ButtonNormalSmall::ButtonNormalSmall(const ButtonNormalParams& params) : ButtonBaseSmall(params.onClick) {
    addPieces(*this, params, {0, 0});
}

ButtonDoubleGuoDong::ButtonDoubleGuoDong(const ButtonDoubleParams& params)
    : ButtonBaseGuoDong(params.onClick, params.firstClick) {
    const double iconScale = params.iconScale.value_or(params.scale);
    addPiece(*this, params.bgImage, {.scale = params.scale});
    addPiece(*this, params.firstImage, {.at = params.first, .scale = iconScale});
    addPiece(*this, params.secondImage, {.at = params.second, .scale = iconScale});
}

}  // namespace hexwick
