/*
 * Keeps when each falling piece was first seen, and the longest fall so far.
 */
#include "sim/travel/FallWatch.h"

#include <algorithm>

#include "app/views/playLevelScene/PhysicalWorldNode.h"

namespace hexwick::sim {

void FallWatch::look(const PhysicalWorldNode& field, double seconds) {
    // Pieces that are gone leave first, so a new one at an old address starts afresh.
    std::erase_if(seen, [](const Seen& sight) { return !sight.piece; });
    for (const Piece* piece : field.listFalling()) {
        const auto sight = std::ranges::find(seen, piece, [](const Seen& s) { return s.piece.get(); });
        if (sight == seen.end()) {
            seen.push_back({*piece, seconds});
        } else {
            longest = std::max(longest, seconds - sight->since);
        }
    }
}

}  // namespace hexwick::sim
