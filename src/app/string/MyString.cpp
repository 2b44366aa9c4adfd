/*
 * Rebuilds the row as one sprite per character whenever the text changes, with each character
 * naming its own atlas frame.
 */
#include "app/string/MyString.h"

#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

constexpr double NUM_LEVEL_LENGTH = 18;
constexpr double NUM_SCORE_LENGTH = 15;

std::string frameOf(MyString::Style style, char character) {
    const std::string prefix = style == MyString::Style::NumLevel ? "#num_level_" : "#num_score_";
    return prefix + (character == '/' ? "gang" : std::string{character}) + ".png";
}

}  // namespace

MyString::MyString(Style style, Align myAlign, std::string_view text) : style(style), myAlign(myAlign) {
    setText(text);
}

void MyString::setText(std::string_view text) {
    if (text == value) return;
    value = text;
    removeAllChildren();
    const double singleLength = style == Style::NumLevel ? NUM_LEVEL_LENGTH : NUM_SCORE_LENGTH;
    const double length = singleLength * static_cast<double>(value.size());
    // Sprites stand half an advance in from the start of the row. Centred, the score 42 is 30
    // wide, so they stand at -7.5 and 7.5; left-aligned, at 7.5 and 22.5.
    double x = singleLength / 2 - (myAlign == Align::Center ? length / 2 : 0);
    for (const char character : value) {
        add<Sprite>({.at = {x, 0}}, frameOf(style, character));
        x += singleLength;
    }
}

}  // namespace hexwick
