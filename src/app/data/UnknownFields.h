// What a later version of the game saved and this one doesn't know: new fields, new keys in a keyed table,
// new entries past the end of a list. The save keeps them as they were, so that a player who goes back to
// an older version and forward again loses nothing.
#pragma once

#include <nlohmann/json.hpp>

namespace hexwick {

/// What `loaded` holds that `known`, the same record as this version writes it, lacks. Where `known` holds
/// null, the whole value is this version's own. Null when there is nothing.
nlohmann::json findUnknownFields(const nlohmann::json& loaded, const nlohmann::json& known);

/// Puts them back where they were found. What this version writes wins.
void putBackUnknownFields(nlohmann::json& known, const nlohmann::json& unknown);

}  // namespace hexwick
