// Finds pictures by name, and keeps the ones that were used until a purge. Owned by the Engine.
//
// A name with a folder, "popUp/icon_heart_big.png", is a picture file. Any other, "#button_close.png"
// or "button_close.png", is a frame of an atlas that someone holds.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace hexwick {

class Atlas;
class MissingAssets;
class Resources;

class FrameCache {
public:
    FrameCache(const Resources& resources, MissingAssets& missing) : resources(resources), missing(missing) {}

    /// The atlas described by `file`, whose picture is the ".png" of the same name. Its frames can be
    /// found for as long as the result is held. Throws FileError.
    [[nodiscard]] std::shared_ptr<const Atlas> loadAtlas(std::string_view file);

    /// A missing picture is reported, and gives a frame that draws nothing.
    SpriteFrame get(std::string_view name);

    /// For a picture that need not exist.
    std::optional<SpriteFrame> find(std::string_view name);

    /// Frees every atlas and texture that nobody holds.
    void purge();

    std::size_t countTextures() const { return textures.size(); }

private:
    std::shared_ptr<const Texture> loadTexture(std::string_view file);

    const Resources& resources;
    MissingAssets& missing;
    std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> atlases;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures;
};

}  // namespace hexwick
