// What a particle file describes: one burst of small pictures. The format is in docs/art.md.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

namespace hexwick {

class Random;

struct ParticleEffect {
    /// A value that each particle draws for itself.
    struct Range {
        double low = 0;
        double high = 0;

        double draw(Random& random) const;
    };

    /// Throws FileError, naming `fileName`.
    static ParticleEffect parse(std::string_view text, std::string_view fileName);

    std::string picture;
    Blend blend = Blend::Normal;
    int count = 0;
    double duration = 0;  ///< Over which the particles are let go.
    Range life, angle, radius, speed, spin, startSize, endSize;
    Vec2 gravity;
    double drag = 0;
    Color startColor, endColor;
};

}  // namespace hexwick
