/*
 * Assembles a price button from optional pictures and a word, and fits the word to the room that
 * the background leaves.
 */
#include "app/views/button/ButtonImageWordGuoDong.h"

#include "app/string/CustomLabel.h"
#include "app/views/button/ButtonImage.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

// Kept free between the word and each side of the background.
constexpr double RIM_WIDTH = 12;

}  // namespace

ButtonImageWordGuoDong::ButtonImageWordGuoDong(const ButtonImageWordParams& params)
    : ButtonBaseGuoDong(params.onClick, params.firstClick) {
    const Sprite* bg = addPiece(*this, params.bgImage, {});
    addPiece(*this, params.image, {.at = params.first});
    if (Sprite* attach = addPiece(*this, params.attach, {.at = params.third, .z = 10}))
        attach->setScale(params.attachScale);
    if (params.word.empty()) return;
    const LabelStyle& style =
        params.color == WordColor::GREEN ? AllFont::White_Green_Num : AllFont::White_Brown_Num;
    auto& word = add<CustomLabel>({.at = params.second}, style, params.word);
    // The word is centred on its offset, so a shift to the right costs room on both sides. On a
    // background 200 wide with x at 20, it gets 200 - 2 * (20 + 12) = 136.
    if (bg) word.fitWidth(bg->getSize().width - 2 * (params.second.x + RIM_WIDTH));
}

}  // namespace hexwick
