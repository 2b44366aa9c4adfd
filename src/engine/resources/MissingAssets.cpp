/*
 * Keeps the names in a set, whose insertion tells whether one is new.
 */
#include "engine/resources/MissingAssets.h"

#include "engine/core/Log.h"

namespace hexwick {

void MissingAssets::report(std::string_view name) {
    if (names.emplace(name).second) logLine("missing asset: " + std::string(name));
}

}  // namespace hexwick
