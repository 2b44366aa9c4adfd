// How hearts come back: one in each refill period, whether the game is running or not.
// `now` is the wall clock in whole seconds. Nothing here saves.
#pragma once

#include <cstdint>

namespace hexwick {

class PlayerData;

namespace HeartClock {

/// Takes a heart, if there is one. Taking it from a full set begins a refill period.
[[nodiscard]] bool useHeart(PlayerData& player, std::int64_t now);

/// Credits the time for which the game was closed or in the background.
void catchUp(PlayerData& player, std::int64_t now);

/// Counts `dt` seconds of a running game.
void tick(PlayerData& player, double dt, std::int64_t now);

}  // namespace HeartClock
}  // namespace hexwick
