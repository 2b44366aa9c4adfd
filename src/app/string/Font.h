// A bitmap font: the measures and the picture of each character. All lengths are in font units, which
// are points when the font is drawn at its own size. The FontCache owns every font.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace hexwick {

/// Keyed by a character's UTF-8 bytes.
template <class T>
using ByCharacter = std::map<std::string, T, std::less<>>;

struct Glyph {
    double width = 0;
    /// Moves the pen before the picture is placed, and stays in the pen.
    double xoffset = 0;
    /// From the top of the line down to the top of the picture.
    double yoffset = 0;
    double xadvance = 0;
    /// Added to the pen when that character follows this one.
    ByCharacter<double> kernings;
    SpriteFrame frame;
};

struct Font {
    std::string path;
    /// The frame list of its sheet, in the same folder.
    std::string plist;
    double size = 0;
    double lineHeight = 0;
    /// Added to every advance, and to every step down a line.
    Vec2 spacing;
    /// Always has the space.
    ByCharacter<Glyph> chars;

    /// Null for a character that the font lacks.
    const Glyph* find(std::string_view character) const;

    /// The name of a character's frame: "font_white_blue_EN41.png" for A.
    std::string frameNameOf(std::string_view character) const;
};

/// Reads the description of the font at `path`; the glyphs have no frames yet. Throws FileError.
Font parseFont(std::string_view description, std::string_view path);

}  // namespace hexwick
