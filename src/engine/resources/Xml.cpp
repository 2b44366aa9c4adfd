/*
 * Parses with pugixml and turns a failed result into a FileError.
 */
#include "engine/resources/Xml.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace hexwick {

pugi::xml_document parseXml(std::string_view text, std::string_view fileName) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result) return document;
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw FileError(fileName, fmt::format("line {}: {}", line, result.description()));
}

}  // namespace hexwick
