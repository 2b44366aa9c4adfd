// JSON from outside the program, which may be anything at all.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hexwick {

/// Nothing when the text is not JSON, or nests so deeply that copying it could overflow the stack.
std::optional<nlohmann::json> parseJson(std::string_view text);

}  // namespace hexwick
