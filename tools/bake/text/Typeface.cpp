/*
 * Finds a font's file with fontconfig, opens it with FreeType and gives its characters' measures
 * and outlines. Glyphs are loaded in the font's own units, and one factor turns these into points.
 * Measuring and tracing each load the character into the face's single glyph slot, so what is
 * there must be used before the next load.
 */
#include "bake/text/Typeface.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "bake/core/Files.h"

namespace hexwick::bake {
namespace {

/// The file and the index in it. The name must match: a stand-in would spoil every text unnoticed.
std::pair<std::string, int> locate(const std::string& name) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    // FcFontList lists only the fonts that fit the pattern, where FcFontMatch would offer the
    // nearest one. Of several that fit, the first is taken.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        pattern ? FcFontList(nullptr, pattern.get(), nullptr) : nullptr, FcFontSetDestroy);
    FcChar8* file = nullptr;
    int index = 0;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw BakeError(fmt::format("the font '{}' is not installed; scripts/setup installs it", name));
    }
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    // `file` points into the font set, so it is copied into a string before the set is freed on
    // return.
    return {reinterpret_cast<const char*>(file), index};
}

// FreeType does not announce the end of a contour, so the start of the next closes it. Before the
// first there is nothing to close, and cairo ignores the call. The 0 that each step returns tells
// FreeType to go on.
int moveTo(const FT_Vector* to, void* pen) {
    cairo_close_path(static_cast<cairo_t*>(pen));
    cairo_move_to(static_cast<cairo_t*>(pen), to->x, to->y);
    return 0;
}

int lineTo(const FT_Vector* to, void* pen) {
    cairo_line_to(static_cast<cairo_t*>(pen), to->x, to->y);
    return 0;
}

int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* pen) {
    cairo_curve_to(static_cast<cairo_t*>(pen), first->x, first->y, second->x, second->y, to->x, to->y);
    return 0;
}

/// cairo has only cubics, whose two handles lie two thirds of the way to a conic's one.
int conicTo(const FT_Vector* handle, const FT_Vector* to, void* pen) {
    double x = 0, y = 0;
    cairo_get_current_point(static_cast<cairo_t*>(pen), &x, &y);
    // From 0 to 6 with the handle at 3, the two handles fall at (0 + 6) / 3 = 2 and (6 + 6) / 3 =
    // 4.
    const auto towards = [](double from, double target) { return (from + 2 * target) / 3; };
    cairo_curve_to(static_cast<cairo_t*>(pen), towards(x, handle->x), towards(y, handle->y),
                   towards(to->x, handle->x), towards(to->y, handle->y), to->x, to->y);
    return 0;
}

}  // namespace

Typeface::Typeface(const std::string& name, double em) : library(nullptr, FT_Done_FreeType) {
    const auto [file, index] = locate(name);
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw BakeError("FreeType cannot start");
    // The library is owned before the face is opened, so it is freed even if the next line throws.
    library.reset(opened);
    if (FT_New_Face(opened, file.c_str(), index, &face) != 0) throw BakeError(file + ": cannot be read");
    // An em of 30 points in a font of 1000 units makes 0.03 points a unit.
    pointsPerUnit = em / face->units_per_EM;
}

bool Typeface::has(char32_t character) const {
    return FT_Get_Char_Index(face, character) != 0;
}

Typeface::Measures Typeface::measure(char32_t character) const {
    load(character);
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    // FreeType's bearing runs up from the baseline, hence the signs: at 0.01 points a unit, a
    // bearing of 700 and a height of 710 give a top of -7 and a bottom of 0.1.
    return {.left = metrics.horiBearingX * pointsPerUnit,
            .top = -metrics.horiBearingY * pointsPerUnit,
            .right = (metrics.horiBearingX + metrics.width) * pointsPerUnit,
            .bottom = (metrics.height - metrics.horiBearingY) * pointsPerUnit,
            .advance = metrics.horiAdvance * pointsPerUnit};
}

void Typeface::trace(char32_t character, cairo_t* pen) const {
    load(character);
    const FT_Outline_Funcs steps{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    cairo_save(pen);
    // The font's y goes up and the pen's down. Restoring the pen undoes the scale but keeps the
    // path, so a stroke's width still counts in points.
    cairo_scale(pen, pointsPerUnit, -pointsPerUnit);
    FT_Outline_Decompose(&face->glyph->outline, &steps, pen);
    // Closes the last contour, which no moveTo follows.
    cairo_close_path(pen);
    cairo_restore(pen);
}

void Typeface::load(char32_t character) const {
    // Without the check by `has`, FreeType would load the font's sign for a missing character and
    // report success.
    if (has(character) && FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) return;
    throw BakeError(fmt::format("{} has no character U+{:04X}", face->family_name, uint32_t(character)));
}

}  // namespace hexwick::bake
