/*
 * Makes the player for a skill, and draws bounded random errors.
 */
#include "sim/players/Player.h"

#include "sim/players/CarefulPlayer.h"
#include "sim/players/CasualPlayer.h"

namespace hexwick::sim {

std::unique_ptr<Player> Player::make(Skill skill, std::uint64_t seed) {
    if (skill == Skill::Casual) return std::make_unique<CasualPlayer>(seed);
    return std::make_unique<CarefulPlayer>(seed);
}

double drawError(Random& random, double deviation) {
    double sum = 0;
    // Each draw has a variance of 1/3, so three add up to 1, which `deviation` then scales.
    for (int i = 0; i < 3; ++i) sum += random.real(-1, 1);
    return sum * deviation;
}

}  // namespace hexwick::sim
