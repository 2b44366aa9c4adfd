// Some game minutes of random taps, drags, back keys, trips to the background and jumps of the clock.
#pragma once

#include <cstdint>

namespace hexwick::sim {

/// The seed chooses the platform, the language, the screen, the saved game and all that is done to it.
/// Throws on a missing asset, a negative balance, a board that doesn't settle, a save that doesn't read back,
/// or when the title can't be reached afterwards.
void runMonkeyStretch(std::uint64_t seed, double minutes);

}  // namespace hexwick::sim
