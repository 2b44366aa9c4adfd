/*
 * Plays one burst: each frame lets go the particles that are due, moves and ages the living ones,
 * and erases those whose life is over. Drawing blends size and colour by the share of its life
 * that a particle has used. The erasing keeps that share below 1 and the blends within their two
 * ends. The node takes itself out of the scene once the whole count has been released and nothing
 * is left alive.
 */
#include "engine/effects/ParticleSystem.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCache.h"
#include "engine/resources/Resources.h"

namespace hexwick {
namespace {

Color mix(Color from, Color to, double share) {
    const auto part = [share](double a, double b) {
        return static_cast<std::uint8_t>(std::lerp(a, b, share));
    };
    return {part(from.r, to.r), part(from.g, to.g), part(from.b, to.b), part(from.a, to.a)};
}

}  // namespace

// The effect is declared before the frame and so is parsed first; the frame needs its picture
// name. The engine's generator is asked once, for the seed, however many particles follow.
ParticleSystem::ParticleSystem(std::string_view file)
    : effect(ParticleEffect::parse(engine().resources().read(file), file)),
      frame(engine().frames().get(effect.picture)),
      random(engine().random().between(0, std::numeric_limits<int>::max())) {
    scheduleUpdate();
}

ParticleSystem::Particle ParticleSystem::makeParticle() {
    const double heading = toRadians(effect.angle.draw(random));
    // The angle counts from the y axis: 0 points along (0, 1) and 90 along (1, 0). Place and speed
    // share this direction, so a particle starts out straight away from the centre.
    const Vec2 direction{std::sin(heading), std::cos(heading)};
    // The fields are filled in the order written, so changing that order changes what a given seed
    // produces.
    return {.position = direction * effect.radius.draw(random),
            .velocity = direction * effect.speed.draw(random),
            .rotation = random.real(0, 360),
            .spin = effect.spin.draw(random),
            .startSize = effect.startSize.draw(random),
            .endSize = effect.endSize.draw(random),
            .life = effect.life.draw(random)};
}

void ParticleSystem::onFrameUpdate(double dt) {
    elapsed += dt;
    // Particle n is due at n * duration / count, multiplied out to avoid dividing. With a count of
    // 10 and a duration of 2, three are out after 0.5 seconds: 0, 2 and 4 are within 5, but 6 is
    // not. A duration of 0 lets go the whole count in the first update.
    for (; released < effect.count && released * effect.duration <= elapsed * effect.count; ++released) {
        particles.push_back(makeParticle());
    }
    for (Particle& particle : particles) {
        // The velocity changes first and the new one moves the particle. Drag takes away a part in
        // proportion to the speed.
        particle.velocity += (effect.gravity - particle.velocity * effect.drag) * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
        particle.age += dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // An empty list alone is not the end: with short lives there can be gaps before the next
    // release.
    if (released == effect.count && particles.empty()) remove();
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld, Color tint) const {
    for (const Particle& particle : particles) {
        const double share = particle.age / particle.life;
        const double width = std::lerp(particle.startSize, particle.endSize, share);
        // The target is a unit square around the particle's position, so the scale is the width
        // itself.
        list.draw(toWorld * Transform::placing(particle.position, particle.rotation, {width, width}),
                  {-0.5, -0.5, 1, 1}, frame, mix(effect.startColor, effect.endColor, share) * tint,
                  effect.blend);
    }
}

}  // namespace hexwick
