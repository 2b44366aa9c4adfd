// The saved game as JSON text, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/data/GameData.h"

namespace hexwick {

std::string toJson(const GameData& record);

/// The fields that this version knows, as toJson writes them.
nlohmann::json toKnownFields(const GameData& record);

/// Reads over a new player's record, so that whatever is missing, mistyped or out of range keeps its default.
/// That is also how a record from an earlier version is brought up to date; what a later version wrote and
/// this one doesn't know is kept to be written back. Nothing unless it is a JSON object.
std::optional<GameData> fromJson(std::string_view text, Platform platform);

}  // namespace hexwick
