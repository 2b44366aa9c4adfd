// Plays a particle file once around its position, and removes itself when the last particle has gone.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace hexwick {

class ParticleSystem : public Node {
public:
    /// `file` is such as "particles/star_2_red.plist". Throws FileError.
    explicit ParticleSystem(std::string_view file);

    void onFrameUpdate(double dt) override;

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        double rotation, spin, startSize, endSize, life;
        double age = 0;
    };

    Particle makeParticle();

    ParticleEffect effect;
    SpriteFrame frame;
    Random random;  ///< Its own, so that the number of sparks never changes what the game draws next.
    std::vector<Particle> particles;
    int released = 0;
    double elapsed = 0;
};

}  // namespace hexwick
