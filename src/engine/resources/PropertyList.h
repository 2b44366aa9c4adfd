// XML property lists, the form of atlases and particle files.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace hexwick {

/// The list's one value, with dictionaries as objects. Throws FileError, naming `fileName`.
nlohmann::json parsePropertyList(std::string_view text, std::string_view fileName);

}  // namespace hexwick
