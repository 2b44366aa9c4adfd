// The saved game as JSON text, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/data/GameData.h"

namespace hexwick {

std::string toJson(const GameData& record);

/// Reads over a new player's record, so that whatever is missing, mistyped or out of range keeps its default.
/// That is also how a record from an earlier version is brought up to date. Nothing unless it is a JSON
/// object.
std::optional<GameData> fromJson(std::string_view text, Platform platform);

}  // namespace hexwick
