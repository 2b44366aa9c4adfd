// The flourishes that the result cards share.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace hexwick {

/// Plays the particle effect `name` once, above a card's panel and under its stars.
void startParticles(Node& card, std::string_view name, Vec2 at);

/// Stamps the badge of a new record onto a card.
void setBestScoreImage(Node& card, Vec2 at);

/// The next number of a count that closes a fifteenth of its way to `target` a frame, and ends one by one.
constexpr int countUp(int shown, int target) {
    return shown >= target ? target : shown + std::max(1, (target - shown) / 15);
}

}  // namespace hexwick
