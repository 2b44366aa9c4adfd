/*
 * Turns the text of a property list into a ParticleEffect, rejecting a count or a life that a
 * burst could not be played with. The parser reads the list as JSON values, checks those two
 * first, then fills the struct in one go, giving defaults to the keys that may be left out. Errors
 * of the JSON library leave as FileError with the file's name.
 */
#include "engine/effects/ParticleEffect.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/PropertyList.h"

namespace hexwick {
namespace {

using nlohmann::json;

constexpr double MAX_PARTICLES = 10'000;

/// One number, or the lowest and the highest.
ParticleEffect::Range readRange(const json& value) {
    if (value.is_array()) return {value.at(0).get<double>(), value.at(1).get<double>()};
    return {value.get<double>(), value.get<double>()};
}

Color readColor(const json& list, const char* key) {
    // A list with fewer than four parts throws here, because the conversion asks for each index.
    const auto parts = list.value(key, std::array<double, 4>{255, 255, 255, 255});
    const auto byte = [&](int i) {
        // Clamped before the cast, since converting a double outside the range of a byte is
        // undefined: 300 gives 255, -5 gives 0, and 127.9 is cut to 127.
        return static_cast<std::uint8_t>(parts[i] > 0 ? std::min(parts[i], 255.0) : 0);
    };
    return {byte(0), byte(1), byte(2), byte(3)};
}

}  // namespace

double ParticleEffect::Range::draw(Random& random) const {
    return random.real(low, high);
}

ParticleEffect ParticleEffect::parse(std::string_view text, std::string_view fileName) try {
    const json list = parsePropertyList(text, fileName);
    const double count = list.at("count").get<double>();
    const Range life = readRange(list.at("life"));
    // Stated as what must hold and then negated, so that NaN, which fails every comparison, is
    // refused too. A count of 0.5 is refused here; 2.5 passes and is later cut to 2.
    if (!(count >= 1 && count <= MAX_PARTICLES)) throw FileError(fileName, "count is out of range");
    // ParticleSystem divides a particle's age by its life, so no draw may give 0.
    if (!(life.low > 0 && life.high >= life.low)) throw FileError(fileName, "life must be above 0");

    const auto gravity = list.value("gravity", std::array<double, 2>{});
    // The keys read with at() must be present. In the defaults, json{0, 360} makes a list of two,
    // which readRange takes as low and high, while json(0) is a plain number that serves as both.
    return {.picture = list.at("picture").get<std::string>(),
            .blend = list.value("additive", false) ? Blend::Additive : Blend::Normal,
            .count = static_cast<int>(count),
            .duration = list.value("duration", 0.0),
            .life = life,
            .angle = readRange(list.value("angle", json{0, 360})),
            .radius = readRange(list.value("radius", json(0))),
            .speed = readRange(list.at("speed")),
            .spin = readRange(list.value("spin", json(0))),
            .startSize = readRange(list.at("startSize")),
            .endSize = readRange(list.at("endSize")),
            .gravity = {gravity[0], gravity[1]},
            .drag = list.value("drag", 0.0),
            .startColor = readColor(list, "startColor"),
            .endColor = readColor(list, "endColor")};
} catch (const json::exception& error) {
    throw FileError(fileName, error.what());
}

}  // namespace hexwick
