/*
 * Turns each row of the font tables into a job, whose work is done only when its `make` is called.
 * The work paints the design's characters one by one, notes their measures in the description and
 * packs their pictures into a sheet. Frame names tie a character to its picture, and the order of
 * the products must match that of the job's outputs.
 */
#include "bake/text/FontJobs.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/picture/Atlas.h"
#include "bake/text/Catalogue.h"
#include "bake/text/GlyphPainter.h"

namespace hexwick::bake {
namespace {

using nlohmann::json;

/// The fields are those of a BMFont descriptor. The game takes its pictures from the frame list, so the
/// ones about pages and channels hold only their customary values.
json headerOf(const FontDesign& design) {
    // clang-format off
    return {
        {"plist", design.name + ".plist"},
        {"png", design.name + ".png"},
        {"info", {{"face", design.chinese.face}, {"size", design.size}, {"bold", design.bold}, {"italic", 0},
                  {"charset", ""}, {"unicode", 1}, {"stretchH", 100}, {"smooth", 1}, {"aa", 1},
                  {"padding", "0,0,0,0"}, {"spacing", fmt::format("{0},{0}", design.spacing)}, {"outline", 2}}},
        {"common", {{"lineHeight", design.lineHeight}, {"base", design.base}, {"scaleW", 1024}, {"scaleH", 1024},
                    {"pages", 1}, {"packed", 0}, {"alphaChnl", 0}, {"redChnl", 4}, {"greenChnl", 4},
                    {"blueChnl", 4}}}};
    // clang-format on
}

json recordOf(const PaintedGlyph& glyph) {
    return {{"width", glyph.width},
            {"height", glyph.height},
            {"xoffset", glyph.xoffset},
            {"yoffset", glyph.yoffset},
            {"xadvance", glyph.xadvance}};
}

// The name ends in the character's UTF-8 bytes in hex: for a font "title", A gives "title41.png"
// and 国 gives "titleE59BBD.png". The bytes are read as unsigned because a plain char may be
// negative beyond ASCII. Characters start at the space, so every byte takes two digits.
std::string frameName(const FontDesign& design, const std::string& character) {
    std::string name = design.name;
    for (const unsigned char byte : character) name += fmt::format("{:X}", byte);
    return name + ".png";
}

Products bakeFont(const FontDesign& design) {
    const GlyphPainter painter(design);
    json fontInfo = headerOf(design);
    if (!design.kernings.empty()) fontInfo["kernings"] = design.kernings;
    std::vector<Frame> frames;
    for (const char32_t code : design.characters) {
        const std::string character = toUtf8(code);
        PaintedGlyph glyph = painter.paint(code);
        fontInfo["chars"][character] = recordOf(glyph);
        // The space has no width: it gets a record, for its advance, but no frame.
        if (glyph.width > 0) frames.push_back({frameName(design, character), std::move(glyph.image)});
    }
    Products products = packAtlas(frames);
    // The description goes last, as the .json does in the job's outputs.
    products.push_back(fontInfo.dump());
    return products;
}

}  // namespace

Jobs fontJobs(const Path& assets) {
    Jobs jobs;
    for (const Path& table : listFiles(assets / "fonts", ".xml")) {
        for (const FontDesign& design : readFontTable(table, catalogueText(assets))) {
            // The stem is also the font's identity under res, so two rows of one name would claim
            // the same outputs.
            const std::string stem = "fonts/" + design.name;
            jobs.push_back({.source = fmt::format("{}: {}", table.string(), design.name),
                            .key = keyOf({"font 1", ATLAS_RECIPE, design.key}),
                            .outputs = {stem + ".plist", stem + ".png", stem + ".json"},
                            .make = [design](const auto&) { return bakeFont(design); }});
        }
    }
    return jobs;
}

}  // namespace hexwick::bake
