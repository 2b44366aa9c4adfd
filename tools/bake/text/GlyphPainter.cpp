#include "bake/text/GlyphPainter.h"

#include <cmath>

#include "bake/picture/Canvas.h"

namespace hexwick::bake {
namespace {

constexpr char32_t LAST_ASCII = 0x7F;
constexpr char32_t MODEL_CAPITAL = U'H';
constexpr char32_t MODEL_IDEOGRAPH = U'国';
/// Keeps the soft edge of a glyph inside its frame.
constexpr double MARGIN = 0.5;

/// Fills the character, grown all round by `spread`, with the pen's source.
void stamp(cairo_t* pen, const Typeface& typeface, char32_t character, double spread) {
    typeface.trace(character, pen);
    cairo_set_line_width(pen, 2 * spread);
    cairo_stroke_preserve(pen);
    cairo_fill(pen);
}

}  // namespace

/// Labels are nearly always centred on a plate or a button, so the typical character, with its dark copy,
/// is centred in the line. The baseline falls on a whole pixel, which keeps small text sharp.
GlyphPainter::Script::Script(const Lettering& lettering, char32_t model, const FontDesign& design)
    : lettering(lettering),
      typeface(lettering.face, lettering.em),
      body(typeface.measure(typeface.has(model) ? model : MODEL_CAPITAL)),
      baseline(
          std::round((design.lineHeight - design.room.drop - body.top - body.bottom) / 2 * PIXELS_PER_POINT) /
          PIXELS_PER_POINT) {}

GlyphPainter::GlyphPainter(const FontDesign& design)
    : design(design),
      latin(design.latin, MODEL_CAPITAL, design),
      chinese(design.chinese, MODEL_IDEOGRAPH, design) {}

PaintedGlyph GlyphPainter::paint(char32_t character) const {
    const Script& script = character <= LAST_ASCII ? latin : chinese;
    const Typeface::Measures measures = script.typeface.measure(character);
    const int step = int(std::lround(measures.advance + script.lettering.tracking));
    if (character == U' ') return {.xadvance = step - design.spacing};
    // The character stands in the middle of its step, less the half of the spacing by which a label
    // measures its last line short.
    const double originX = (step - measures.advance - design.spacing) / 2;
    const double reach = script.lettering.weight + design.room.outline + MARGIN;
    PaintedGlyph glyph{.xoffset = int(std::floor(originX + measures.left - reach)),
                       .yoffset = int(std::floor(script.baseline + measures.top - reach))};
    glyph.width = int(std::ceil(originX + measures.right + reach)) - glyph.xoffset;
    glyph.height =
        int(std::ceil(script.baseline + measures.bottom + reach + design.room.drop)) - glyph.yoffset;
    // A label moves its pen by the offset and the spacing as well as by the advance.
    glyph.xadvance = step - glyph.xoffset - design.spacing;
    glyph.image = draw(character, script, glyph, originX);
    return glyph;
}

Image GlyphPainter::draw(char32_t character, const Script& script, const PaintedGlyph& glyph,
                         double originX) const {
    const Canvas canvas(int(glyph.width * PIXELS_PER_POINT), int(glyph.height * PIXELS_PER_POINT));
    cairo_t* pen = canvas.getPen();
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    cairo_scale(pen, PIXELS_PER_POINT, PIXELS_PER_POINT);
    cairo_translate(pen, originX - glyph.xoffset, script.baseline - glyph.yoffset);
    const Paint& paint = design.paint;
    if (paint.outline > 0) {
        cairo_set_source_rgb(pen, paint.outlineInk.red, paint.outlineInk.green, paint.outlineInk.blue);
        for (const double down : {paint.drop, -paint.drop}) {
            cairo_translate(pen, 0, down);
            stamp(pen, script.typeface, character, script.lettering.weight + paint.outline);
        }
    }
    setFill(pen, script);
    stamp(pen, script.typeface, character, script.lettering.weight);
    return canvas.toImage();
}

void GlyphPainter::setFill(cairo_t* pen, const Script& script) const {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, script.body.top, 0, script.body.bottom);
    const std::vector<Colour>& fill = design.paint.fill;
    for (size_t i = 0; i < fill.size(); ++i) {
        const Colour& colour = fill[i];
        const double along = (double(i) + 0.5) / double(fill.size());
        cairo_pattern_add_color_stop_rgb(gradient, along, colour.red, colour.green, colour.blue);
    }
    cairo_set_source(pen, gradient);
    cairo_pattern_destroy(gradient);
}

}  // namespace hexwick::bake
