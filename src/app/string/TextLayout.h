// Sets a text in lines: kerning, wrapping and alignment. Everything is in font units, with y up.
#pragma once

#include <string_view>
#include <vector>

#include "app/string/LabelStyle.h"
#include "engine/core/Geometry.h"

namespace hexwick {

struct Font;
struct Glyph;

struct TextRules {
    std::optional<double> width;
    bool wordWrap = false;
    TextSpace space;
    TextAlign align;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Vec2 topLeft;
};

struct TextLayout {
    /// In reading order. A space has none.
    std::vector<PlacedGlyph> glyphs;
    /// From the top. A blank text has no lines.
    std::vector<double> lineWidths;
    double height = 0;
    /// The characters that the font lacks, which were left out. They point into the text.
    std::vector<std::string_view> missing;
};

TextLayout layOutText(const Font& font, std::string_view text, const TextRules& rules);

}  // namespace hexwick
