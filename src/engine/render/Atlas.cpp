/*
 * Turns the "frames" table of a property list into named regions that share one texture. The
 * constructor checks each region against the texture's size before storing it. Lookups then need
 * no further checks.
 */
#include "engine/render/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/PropertyList.h"

namespace hexwick {
namespace {

Rect readRegion(const nlohmann::json& entry) {
    return {entry.at("x").get<double>(), entry.at("y").get<double>(), entry.at("width").get<double>(),
            entry.at("height").get<double>()};
}

}  // namespace

Atlas::Atlas(std::string_view text, std::string_view fileName,
             const std::shared_ptr<const Texture>& texture) try {
    const nlohmann::json list = parsePropertyList(text, fileName);
    for (const auto& [name, entry] : list.at("frames").get_ref<const nlohmann::json::object_t&>()) {
        const Rect region = readRegion(entry);
        // Clipping to the picture alters a region that sticks out: at x 90 and 20 wide, in a
        // picture 100 wide, it shrinks to 10 and is refused.
        if (region.isEmpty() || region.intersectedWith({{}, texture->pixels}) != region) {
            throw FileError(fileName, "the frame " + name + " does not lie within its picture");
        }
        frames.emplace(name, SpriteFrame{texture, region});
    }
} catch (const nlohmann::json::exception& error) {
    // Missing keys and values of the wrong type arrive here as json exceptions.
    throw FileError(fileName, error.what());
}

// The result points into the atlas and must not outlive it; null means no such frame.
const SpriteFrame* Atlas::find(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : &found->second;
}

}  // namespace hexwick
