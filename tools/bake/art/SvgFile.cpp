/*
 * Loads an SVG file into a pugixml tree and keeps the raw text beside it, because the tree knows
 * only byte offsets and line numbers must be counted from the text.
 */
#include "bake/art/SvgFile.h"

#include <algorithm>

#include <fmt/core.h>

namespace hexwick::bake {

SvgFile::SvgFile(const Path& file) : name(file.string()), text(readFile(file)) {
    // Keeps what pugixml drops by default: processing instructions, and text that is only white
    // space.
    const auto options = pugi::parse_default | pugi::parse_pi | pugi::parse_ws_pcdata;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options);
    if (!result) throw BakeError(fmt::format("{}: {}", placeAt(result.offset), result.description()));
    if (getRoot().name() != std::string_view("svg")) throw BakeError(name + ": the root is not <svg>");
}

std::string SvgFile::placeOf(pugi::xml_node node) const {
    return placeAt(node.offset_debug());
}

std::string SvgFile::placeAt(ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("{}:{}", name, 1 + std::count(text.begin(), end, '\n'));
}

// Lets pugixml do the parsing: <?let a="1"?> is read as <settings a="1"/>.
std::vector<ValueList> settingsOf(pugi::xml_node instruction) {
    pugi::xml_document element;
    if (!element.load_string(fmt::format("<settings {}/>", instruction.value()).c_str())) {
        throw BakeError(fmt::format("<?{}?> takes name=\"value\" pairs", instruction.name()));
    }
    std::vector<ValueList> settings;
    for (const pugi::xml_attribute setting : element.first_child().attributes()) {
        settings.push_back({setting.name(), setting.value()});
    }
    return settings;
}

}  // namespace hexwick::bake
