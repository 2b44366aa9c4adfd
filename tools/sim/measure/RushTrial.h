// One run of a rush by the careful player, on a fresh save and to its game-over card.
#pragma once

#include <cstdint>

#include "app/data/EndlessMode.h"

namespace hexwick {
class BaseEndlessTimeScene;
}

namespace hexwick::sim {

class HeadlessGame;

/// A run that is still alive after this many seconds stops shooting.
inline constexpr double LONGEST_RUSH = 30 * 60;

struct RushResult {
    int level = 0;
    int score = 0;
    double seconds = 0;  ///< Of game time.
};

BaseEndlessTimeScene& enterRush(HeadlessGame& game, EndlessMode mode);

/// Throws, naming the rush and the seed, when no game-over card comes in bounded game time.
RushResult playRush(EndlessMode mode, std::uint64_t seed);

}  // namespace hexwick::sim
