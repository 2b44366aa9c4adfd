// A player who thinks. It rates every landing that either bubble can reach, off the walls too, looks one shot
// beyond the best of them, and leads its aim on a board that moves. Its hand is all but steady.
#pragma once

#include "engine/core/Random.h"
#include "sim/players/Player.h"

namespace hexwick::sim {

class CarefulPlayer final : public Player {
public:
    explicit CarefulPlayer(std::uint64_t seed) : random(seed) {}

    Move choose(const Sight& sight) override;

private:
    Random random;
};

}  // namespace hexwick::sim
