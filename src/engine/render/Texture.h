// A picture file, and the parts of one that sprites show. The engine knows only their sizes; a renderer
// decodes a texture when it first draws it. Sprites and atlases share the ownership.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace hexwick {

inline constexpr double PIXELS_PER_POINT = 2;

struct Texture {
    /// What a renderer keeps for a texture, freed with it.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// Makes the texture not the file itself but a mask cut from it: white where the alpha of `region`
    /// is below `threshold` (0 to 1), and clear elsewhere.
    struct InvertedMask {
        Rect region;
        double threshold = 0;
    };

    std::string path;
    Size pixels;
    std::optional<InvertedMask> mask;
    mutable std::unique_ptr<Upload> upload;
};

struct SpriteFrame {
    std::shared_ptr<const Texture> texture;  ///< Empty for a picture that is missing.
    Rect region;                             ///< In pixels, from the top left.

    Size getSize() const { return {region.width / PIXELS_PER_POINT, region.height / PIXELS_PER_POINT}; }

    /// The part `points` of this frame, measured from its top left.
    SpriteFrame part(const Rect& points) const {
        return {texture,
                {region.x + points.x * PIXELS_PER_POINT, region.y + points.y * PIXELS_PER_POINT,
                 points.width * PIXELS_PER_POINT, points.height * PIXELS_PER_POINT}};
    }
};

}  // namespace hexwick
