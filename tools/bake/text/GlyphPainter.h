// Paints the characters of one font, each over its outline and a dark copy a little lower, and works out
// the measures by which a label will space them naturally.
#pragma once

#include "bake/picture/Image.h"
#include "bake/text/FontDesign.h"
#include "bake/text/Typeface.h"

namespace hexwick::bake {

/// In whole font units.
struct PaintedGlyph {
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    /// Empty for the space.
    Image image{0, 0};
};

class GlyphPainter {
public:
    explicit GlyphPainter(const FontDesign& design);

    PaintedGlyph paint(char32_t character) const;

private:
    struct Script {
        Script(const Lettering& lettering, char32_t model, const FontDesign& design);

        const Lettering& lettering;
        Typeface typeface;
        /// The height of a typical character, over which the fill's colours run.
        Typeface::Measures body;
        /// From the top of the line.
        double baseline;
    };

    Image draw(char32_t character, const Script& script, const PaintedGlyph& glyph, double originX) const;
    void setFill(cairo_t* pen, const Script& script) const;

    const FontDesign& design;
    Script latin;
    Script chinese;
};

}  // namespace hexwick::bake
