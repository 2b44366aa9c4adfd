#include "sim/players/CasualPlayer.h"

#include <limits>

#include "sim/players/Appraisal.h"

namespace hexwick::sim {
namespace {

constexpr double SHAKE = 1.3;  // Degrees.
constexpr double LEAD = 0.6;
constexpr double BANK_CHANCE = 0.3;
constexpr double SWAP_CHANCE = 0.6;
/// An opening this wide can't be overlooked; a narrower one draws the eye less.
constexpr double OBVIOUS_WIDTH = 4;
/// A shot may be taken for as little as this share of its worth.
constexpr double WORST_JUDGEMENT = 0.4;

}  // namespace

Move CasualPlayer::choose(const Sight& sight) {
    const Fan fan(sight, {.withBanks = random.real() < BANK_CHANCE, .lead = LEAD});
    const Appraisal appraisal(sight);
    const bool thinksOfSwap = sight.canSwap && random.real() < SWAP_CHANCE;
    Move best;
    double bestAppeal = std::numeric_limits<double>::lowest();
    const auto consider = [&](const Opening& opening, const Ball& ball, bool swapsFirst) {
        double appeal =
            appraisal.rate(sight.position, ball, opening.landing) * random.real(WORST_JUDGEMENT, 1);
        if (appeal > 0) appeal *= std::min(1.0, opening.width / OBVIOUS_WIDTH);
        if (appeal <= bestAppeal) return;
        bestAppeal = appeal;
        best = {swapsFirst, opening.angle};
    };
    for (const Opening& opening : fan.findOpenings(sight.position.occupied)) {
        // Nobody throws a bubble away on purpose without having thought about it.
        if (opening.landing.kind == Landing::Kind::Lost) continue;
        consider(opening, sight.loaded, false);
        if (thinksOfSwap) consider(opening, *sight.reserve, true);
    }
    best.angle += drawError(random, SHAKE);
    return best;
}

}  // namespace hexwick::sim
