// Many named frames packed into one picture. Whoever needs its frames holds it: a scene, a font, a
// skeleton. Made by the FrameCache.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace hexwick {

class Atlas {
public:
    /// Reads the property list `text` of the file `fileName`. Throws FileError.
    Atlas(std::string_view text, std::string_view fileName, const std::shared_ptr<const Texture>& texture);

    const SpriteFrame* find(std::string_view name) const;

private:
    std::map<std::string, SpriteFrame, std::less<>> frames;
};

}  // namespace hexwick
