/*
 * Loads atlases and textures once and shares them by pointer. A lookup goes by the form of the
 * name: one with a slash is loaded as a file, any other is searched for in the held atlases. The
 * reference counts decide which atlases answer and what a purge frees.
 */
#include "engine/render/FrameCache.h"

#include "engine/render/Atlas.h"
#include "engine/resources/MissingAssets.h"
#include "engine/resources/Png.h"
#include "engine/resources/Resources.h"

namespace hexwick {
namespace {

// A count of one is the cache's own reference.
constexpr auto isUnheld = [](const auto& entry) { return entry.second.use_count() == 1; };

}  // namespace

std::shared_ptr<const Atlas> FrameCache::loadAtlas(std::string_view file) {
    if (const auto known = atlases.find(file); known != atlases.end()) return known->second;
    const std::string text = resources.read(file);
    // "ui/main.plist" gives "ui/main.png"; a name without a dot just gains the ending.
    const std::string picture = std::string(file.substr(0, file.rfind('.'))) + ".png";
    // If the picture or the atlas throws, no atlas is stored, and a later call tries again.
    return atlases.emplace(file, std::make_shared<Atlas>(text, file, loadTexture(picture))).first->second;
}

std::shared_ptr<const Texture> FrameCache::loadTexture(std::string_view file) {
    if (const auto known = textures.find(file); known != textures.end()) return known->second;
    auto texture = std::make_shared<Texture>();
    texture->path = resources.pathOf(file);
    texture->pixels = readPictureSize(texture->path);
    return textures.emplace(file, std::move(texture)).first->second;
}

SpriteFrame FrameCache::get(std::string_view name) {
    std::optional<SpriteFrame> frame = find(name);
    if (!frame) missing.report(name);
    return std::move(frame).value_or(SpriteFrame{});
}

std::optional<SpriteFrame> FrameCache::find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        // A cached texture answers without a look at the disk. A missing file yields nothing here,
        // while a damaged one throws from loadTexture.
        if (!textures.contains(name) && !resources.exists(name)) return std::nullopt;
        const auto texture = loadTexture(name);
        return SpriteFrame{texture, {{}, texture->pixels}};
    }
    if (name.starts_with('#')) name.remove_prefix(1);
    for (const auto& entry : atlases) {
        // An atlas that only waits for the purge must not answer, or its frames would come and go by luck.
        if (isUnheld(entry)) continue;
        if (const SpriteFrame* frame = entry.second->find(name)) return *frame;
    }
    return std::nullopt;
}

void FrameCache::purge() {
    // Atlases go first because their frames hold textures; in the other order those textures would
    // stay until the next purge.
    std::erase_if(atlases, isUnheld);
    std::erase_if(textures, isUnheld);
}

}  // namespace hexwick
