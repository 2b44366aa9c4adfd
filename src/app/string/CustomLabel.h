// A text in a bitmap font, with a child sprite for each character that shows. It has no size, so an anchor
// means nothing to it: the style's alignment says where the text stands around its position.
//
//     add<CustomLabel>({.at = {0, 50}}, AllFont::Instruction_Small.wrappedAt(350), _i18n("Refill it now?"));
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "app/string/AllFont.h"
#include "app/string/TextLayout.h"
#include "engine/scene/Node.h"

namespace hexwick {

class Sprite;

class CustomLabel : public Node {
public:
    explicit CustomLabel(const LabelStyle& style, std::string_view text = {});
    CustomLabel(const LabelStyle& style, std::integral auto number)
        : CustomLabel(style, std::to_string(number)) {}

    /// The text on show costs only a comparison, so this may be called every frame. A character that the
    /// font lacks is left out, and reported as a missing asset.
    void setText(std::string_view value);
    void setText(std::integral auto number) { setText(std::to_string(number)); }
    const std::string& getText() const { return text; }

    void setTextColor(Color tint) { setColor(tint); }

    /// The scale that the label starts with, at which it has its style's size.
    double getFontScale() const { return fontScale; }

    /// Sets it at nine tenths of its style's width, as most texts on cards are.
    void narrow() { setScale({0.9 * fontScale, fontScale}); }

    /// Shrinks it, if it is wider than this.
    void fitWidth(double width) {
        if (getTextSize().width > width) setScale(getScale() * (width / getTextSize().width));
    }

    /// The widest line by the height of all the lines, in the parent's space.
    Size getTextSize() const { return {textSize.width * getScale().x, textSize.height * getScale().y}; }

private:
    void layOut();
    void show(const std::vector<PlacedGlyph>& glyphs);

    const Font& font;
    double fontScale;
    TextRules rules;
    bool isCache;
    std::string text;
    Size textSize;
    std::vector<Handle<Sprite>> sprites;
};

}  // namespace hexwick
