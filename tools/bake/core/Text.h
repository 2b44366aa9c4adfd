// Cutting up the words of a source file.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace hexwick::bake {

std::string_view trim(std::string_view text);

/// The trimmed pieces between separators, empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The number that the whole text spells, if it does.
std::optional<double> parseNumber(std::string_view text);

}  // namespace hexwick::bake
