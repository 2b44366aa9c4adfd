/*
 * Reads a font and its frames on first request and returns the stored one afterwards.
 */
#include "app/string/FontCache.h"

#include "engine/Engine.h"
#include "engine/render/FrameCache.h"
#include "engine/resources/Resources.h"

namespace hexwick {
namespace {

void findFrames(Font& font) {
    FrameCache& frames = engine().frames();
    const std::string folder = font.path.substr(0, font.path.rfind('/') + 1);
    const auto heldSheet = frames.loadAtlas(folder + font.plist);
    for (auto& [character, glyph] : font.chars) {
        // The space has no picture, so its frame stays empty.
        if (character != " ") glyph.frame = frames.get(font.frameNameOf(character));
    }
}

}  // namespace

const Font& FontCache::loadFont(const std::string& path) {
    if (const auto known = fontDefs.find(path); known != fontDefs.end()) return known->second;
    Font font = parseFont(engine().resources().read(path + ".json"), path);
    findFrames(font);
    // Stored only when complete, so a throw above leaves no half-read font behind. Map entries do
    // not move, which keeps the references held by labels valid as fonts are added.
    return fontDefs.emplace(path, std::move(font)).first->second;
}

}  // namespace hexwick
