// Values out of JSON that cannot be trusted: each gives nothing where the JSON isn't what was asked for.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/data/Tables.h"

namespace hexwick {

/// Null when `object` is no object or lacks the field.
inline const nlohmann::json& fieldOf(const nlohmann::json& object, std::string_view name) {
    static const nlohmann::json absent;
    const auto field = object.find(name);
    return field == object.end() ? absent : *field;
}

inline std::optional<std::string> asText(const nlohmann::json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

inline std::optional<double> asNumber(const nlohmann::json& value, double least, double most) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    return number >= least && number <= most ? std::optional(number) : std::nullopt;
}

/// What is counted is never negative.
inline constexpr Span ANY_COUNT{0, std::numeric_limits<int>::max()};

inline std::optional<int> asWhole(const nlohmann::json& value, Span span = ANY_COUNT) {
    const auto number = asNumber(value, span.least, span.most);
    return number && *number == std::floor(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

}  // namespace hexwick
