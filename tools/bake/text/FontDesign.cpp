/*
 * Reads a table of fonts into designs, in the order of its rows. A row either stands alone, with
 * its letterings, characters, paint and kernings, or names an earlier row to measure as and brings
 * only a name and a paint. The second kind may enlarge the earlier row's room, so the rows must be
 * read in order, and a last pass adds the room to each key. Bad input ends in a BakeError.
 */
#include "bake/text/FontDesign.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>
#include <glib.h>
#include <pugixml.hpp>

#include "bake/core/Job.h"
#include "bake/core/Text.h"

namespace hexwick::bake {
namespace {

constexpr std::string_view NUMBER_SIGNS = " $+-./0123456789:=X_";

// The text is validated first, because GLib's stepping and decoding are undefined on malformed
// UTF-8.
std::u32string fromUtf8(const std::string& text) {
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) throw BakeError("a text is not UTF-8");
    std::u32string characters;
    for (const char* next = text.c_str(); *next; next = g_utf8_next_char(next)) {
        characters += static_cast<char32_t>(g_utf8_get_char(next));
    }
    return characters;
}

std::string printableAscii() {
    std::string text;
    for (char character = ' '; character <= '~'; ++character) text += character;
    return text;
}

// An absent attribute takes `usual`, and without one the row is refused. An attribute that is
// there but holds no number is refused even where a usual value exists. pugixml answers for a
// missing element with an empty node, so that ends here too, at its first required number.
double numberOf(pugi::xml_node node, const char* name, std::optional<double> usual = {}) {
    const pugi::xml_attribute attribute = node.attribute(name);
    const std::optional<double> number = attribute ? parseNumber(attribute.value()) : usual;
    if (!number) throw BakeError(fmt::format("<{}> needs a number for {}", node.name(), name));
    return *number;
}

Lettering letteringOf(pugi::xml_node node) {
    return {node.attribute("face").value(), numberOf(node, "em"), numberOf(node, "weight", 0),
            numberOf(node, "tracking", 0)};
}

// Gathers the wanted sets into one text and then drops the repeats. Empty pieces between the names
// of the sets are passed over, but an unknown name is an error.
std::set<char32_t> charactersOf(pugi::xml_node glyphs, const std::string& catalogueText) {
    std::string text = std::string(" ") + glyphs.attribute("also").value();
    for (const std::string_view set : split(glyphs.attribute("sets").value(), ' ')) {
        if (set == "ascii") {
            text += printableAscii();
        } else if (set == "numbers") {
            text += NUMBER_SIGNS;
        } else if (set == "catalogue") {
            text += catalogueText;
        } else if (!set.empty()) {
            throw BakeError(fmt::format("unknown glyph set '{}'", set));
        }
    }
    const std::u32string characters = fromUtf8(text);
    std::set<char32_t> unique(characters.begin(), characters.end());
    // The set is sorted, so this drops the control characters, such as the line breaks of a
    // catalogue: {U+000A, U+0020, U+0041} becomes {U+0020, U+0041}. The space that `text` starts
    // with must stay, for if it were not found everything would be erased.
    unique.erase(unique.begin(), unique.find(U' '));
    return unique;
}

void readPaint(pugi::xml_node node, FontDesign& design) {
    Paint paint;
    for (const std::string_view colour : split(node.attribute("fill").value(), ' ')) {
        paint.fill.push_back(parseColour(colour));
    }
    paint.outline = numberOf(node, "outline", 0);
    paint.drop = numberOf(node, "drop", 0);
    // The ink is read only for an outline that will be drawn, so a paint without one may leave it
    // out.
    if (paint.outline > 0) paint.outlineInk = parseColour(node.attribute("ink").value());
    design.paint = paint;
    design.room = {paint.outline, paint.drop};
}

// One row covers several pairs: first="A" then="VW" by="-2" sets A before V and A before W to -2.
// `first` is used whole, as one key. A later row for the same pair replaces the earlier, and a
// fraction is cut off towards zero.
void readKernings(pugi::xml_node font, FontDesign& design) {
    for (const pugi::xml_node kern : font.children("kern")) {
        for (const char32_t second : fromUtf8(kern.attribute("then").value())) {
            design.kernings[kern.attribute("first").value()][toUtf8(second)] = int(numberOf(kern, "by"));
        }
    }
}

// The characters are added to the row's XML because the catalogue can gain or lose some while the
// row stays as it is.
std::string keyOfRow(pugi::xml_node font, const std::set<char32_t>& characters) {
    std::ostringstream row;
    font.print(row);
    for (const char32_t character : characters) row << toUtf8(character);
    return keyOf({row.str()});
}

FontDesign designOf(pugi::xml_node font, const std::string& catalogueText) {
    FontDesign design{.name = font.attribute("name").value(),
                      .size = int(numberOf(font, "size")),
                      .lineHeight = int(numberOf(font, "lineHeight")),
                      .base = int(numberOf(font, "base")),
                      .spacing = int(numberOf(font, "spacing")),
                      .bold = int(numberOf(font, "bold")),
                      .latin = letteringOf(font.child("latin")),
                      .characters = charactersOf(font.child("glyphs"), catalogueText)};
    design.chinese = font.child("chinese") ? letteringOf(font.child("chinese")) : design.latin;
    readPaint(font.child("paint"), design);
    readKernings(font, design);
    design.key = keyOfRow(font, design.characters);
    return design;
}

/// A font that measures as an earlier one and has a paint of its own. Their glyphs' frames make room for
/// either paint, so that the two keep one set of metrics.
FontDesign repaintOf(pugi::xml_node font, std::vector<FontDesign>& designs) {
    const std::string_view source = font.attribute("metrics").value();
    const auto model = std::ranges::find(designs, source, &FontDesign::name);
    if (model == designs.end()) throw BakeError(fmt::format("no font '{}' before it to measure as", source));
    // The copy brings the metrics, letterings, characters and kernings along; only the name,
    // paint, room and key are set anew.
    FontDesign design = *model;
    design.name = font.attribute("name").value();
    readPaint(font.child("paint"), design);
    // Each measure takes the larger of the two: outline 2 and drop 1 against outline 1 and drop 3
    // give both fonts outline 2 and drop 3.
    model->room = design.room = {std::max(model->room.outline, design.room.outline),
                                 std::max(model->room.drop, design.room.drop)};
    // The model's key already covers the characters, so the row adds none of its own.
    design.key = keyOf({model->key, keyOfRow(font, {})});
    return design;
}

FontDesign readRow(pugi::xml_node font, const std::string& catalogueText, std::vector<FontDesign>& designs) {
    return font.attribute("metrics") ? repaintOf(font, designs) : designOf(font, catalogueText);
}

}  // namespace

std::vector<FontDesign> readFontTable(const Path& file, const std::string& catalogueText) {
    pugi::xml_document table;
    const pugi::xml_parse_result result = table.load_file(file.c_str());
    if (!result) throw BakeError(fmt::format("{}: {}", file.string(), result.description()));
    std::vector<FontDesign> designs;
    for (const pugi::xml_node font : table.child("fonts").children("font")) {
        const std::string place = fmt::format("{}: {}", file.string(), font.attribute("name").value());
        // The new row is finished before push_back may move the others, so repaintOf can safely
        // hold an iterator into `designs` while it works.
        designs.push_back(within(place, [&] { return readRow(font, catalogueText, designs); }));
    }
    // A font's metrics change with the paints of the fonts that share them.
    for (FontDesign& design : designs)
        design.key = keyOf({design.key, fmt::format("{} {}", design.room.outline, design.room.drop)});
    return designs;
}

// GLib writes up to six bytes and no terminator, so the string is built from the count it returns.
std::string toUtf8(char32_t character) {
    char bytes[6];
    return {bytes, size_t(g_unichar_to_utf8(character, bytes))};
}

}  // namespace hexwick::bake
