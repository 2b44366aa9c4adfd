// A row of assets/fonts/fonts.xml, which explains each field.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/core/Colour.h"
#include "bake/core/Files.h"

namespace hexwick::bake {

/// How one script is drawn, in points.
struct Lettering {
    std::string face;
    double em = 0;
    double weight = 0;
    double tracking = 0;
};

/// How the glyphs are coloured, in points.
struct Paint {
    /// From the top of the capitals to the baseline.
    std::vector<Colour> fill;
    Colour outlineInk;
    double outline = 0;
    double drop = 0;
};

/// The outline and drop that every glyph's frame leaves room for. They set the glyphs' metrics.
struct Room {
    double outline = 0;
    double drop = 0;
};

struct FontDesign {
    std::string name;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    int spacing = 0;
    int bold = 0;

    Lettering latin;
    /// For everything beyond ASCII.
    Lettering chinese;
    Paint paint;
    /// Its paint's, or the roomiest paint's of the fonts that share its metrics.
    Room room;

    std::set<char32_t> characters;
    std::map<std::string, std::map<std::string, int>> kernings;

    /// Changes whenever anything above does.
    std::string key;
};

std::vector<FontDesign> readFontTable(const Path& file, const std::string& catalogueText);

std::string toUtf8(char32_t character);

}  // namespace hexwick::bake
