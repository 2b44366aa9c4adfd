// A player who takes what catches the eye: a wide opening that clears something, seldom off a wall, and with
// no thought for the next shot. It often forgets the swap, lags behind a moving board, and its hand shakes.
#pragma once

#include "engine/core/Random.h"
#include "sim/players/Player.h"

namespace hexwick::sim {

class CasualPlayer final : public Player {
public:
    explicit CasualPlayer(std::uint64_t seed) : random(seed) {}

    Move choose(const Sight& sight) override;

private:
    Random random;
};

}  // namespace hexwick::sim
