/*
 * Turns a font's JSON description into a Font, without its pictures, and works out the frame names
 * by which these are found later. parseFont is the way in, and it reports a bad description as a
 * FileError that carries the path.
 */
#include "app/string/Font.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/resources/Json.h"

namespace hexwick {
namespace {

using nlohmann::json;

/// Reads "sx,sy".
std::optional<Vec2> parseSpacing(const std::string& text) {
    std::istringstream stream(text);
    Vec2 spacing;
    char comma = 0;
    // "1,2" gives {1, 2}, while "1;2" or "1" gives nothing. Text after the second number is not
    // looked at.
    if (stream >> spacing.x >> comma >> spacing.y && comma == ',') return spacing;
    return std::nullopt;
}

ByCharacter<Glyph> readGlyphs(const json& fontInfo) {
    ByCharacter<Glyph> glyphs;
    // Kernings are optional, for the whole font and for each character; a missing entry becomes an
    // empty table. The measures are not, and at() throws without them.
    const json kernings = fontInfo.value("kernings", json::object());
    for (const auto& [character, record] : fontInfo.at("chars").items()) {
        glyphs[character] = {.width = record.at("width"),
                             .xoffset = record.at("xoffset"),
                             .yoffset = record.at("yoffset"),
                             .xadvance = record.at("xadvance"),
                             .kernings = kernings.value(character, ByCharacter<double>{})};
    }
    return glyphs;
}

Font readFont(const json& fontInfo, std::string_view path) {
    const std::optional<Vec2> spacing = parseSpacing(fontInfo.at("info").at("spacing"));
    if (!spacing) throw FileError(path, "the spacing is not two numbers");
    return {.path = std::string(path),
            .plist = fontInfo.at("plist"),
            .size = fontInfo.at("info").at("size"),
            .lineHeight = fontInfo.at("common").at("lineHeight"),
            .spacing = *spacing,
            .chars = readGlyphs(fontInfo)};
}

}  // namespace

const Glyph* Font::find(std::string_view character) const {
    const auto found = chars.find(character);
    return found == chars.end() ? nullptr : &found->second;
}

std::string Font::frameNameOf(std::string_view character) const {
    // With no slash in the path, rfind gives npos, which plus 1 is 0, so the whole path is kept.
    std::string name = path.substr(path.rfind('/') + 1);
    // Each UTF-8 byte is written in hex, so é, the bytes C3 A9, adds "C3A9". The unsigned type
    // keeps bytes above 7F from turning negative.
    for (const unsigned char byte : character) name += fmt::format("{:X}", byte);
    return name + ".png";
}

Font parseFont(std::string_view description, std::string_view path) {
    const std::optional<json> fontInfo = parseJson(description);
    if (!fontInfo) throw FileError(path, "the font's description is not JSON");
    try {
        Font font = readFont(*fontInfo, path);
        // Labels divide by this size to get their scale.
        if (font.size <= 0) throw FileError(path, "the font has no size");
        if (!font.find(" ")) throw FileError(path, "the font has no space");
        return font;
    } catch (const json::exception& error) {
        throw FileError(path, error.what());
    }
}

}  // namespace hexwick
