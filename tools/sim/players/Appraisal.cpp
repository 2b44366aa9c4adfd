#include "sim/players/Appraisal.h"

namespace hexwick::sim {
namespace {

// Prices, on top of a bubble's 1.
constexpr double PER_ROW_UP = 0.12;
constexpr double TOP_TARGET = 9;
constexpr double BELOW_TOP_TARGET = 1.5;
constexpr double BESIDE_HUB = 10;
constexpr double ANIMAL = 14;
constexpr double BESIDE_ANIMAL = 4;
constexpr double BESIDE_BOSS = 3;
constexpr double NUISANCE = 3;
constexpr int PRICED_RINGS = 4;

// What else a shot can earn or cost.
constexpr double BOSS_HIT = 45;
constexpr double COMBO = 3;
constexpr double COVER = 0.8;
constexpr double POISONING = 22;
constexpr double NEW_STARFISH = 6;
constexpr double LOST_SHOT = 1.5;

/// Of what a third bubble would clear, this much is credited to the shot that makes the pair.
constexpr double PAIR_SHARE = 0.3;
/// Of two ways to make a pair, the one that lies less in the way is better.
constexpr double CLUTTER = 0.3;
constexpr double WHIRLPOOL_SHARE = 1.0 / 3;

}  // namespace

Appraisal::Appraisal(const Sight& sight) : sight(sight) {
    prices.fill(1);
    if (sight.ceiling) raiseByHeight();
    raise(sight.topTargets, TOP_TARGET);
    raiseAround(sight.topTargets, BELOW_TOP_TARGET);
    raiseAround(sight.hub, BESIDE_HUB);
    raise(sight.animals, ANIMAL);
    raiseAround(sight.animals.flood(sight.planks), BESIDE_ANIMAL);
    for (const SeenBoss& boss : sight.bosses) raiseAround(boss.cells, BESIDE_BOSS);
    raise(sight.poison | sight.starfish | sight.pests | sight.whirlpools, NUISANCE);
}

void Appraisal::raise(const CellSet& cells, double by) {
    cells.forEach([&](Spot spot) { prices[static_cast<std::size_t>(spot)] += by; });
}

void Appraisal::raiseAround(CellSet core, double by) {
    for (int ring = 0; ring < PRICED_RINGS; ++ring, by /= 2) {
        const CellSet wider = core.spread();
        raise(wider - core, by);
        core = wider;
    }
}

// Whatever the goal of a hanging board, the way to it leads up.
void Appraisal::raiseByHeight() {
    CellSet reached = sight.roots;
    for (int row = 0; row < INITIAL_ROW; ++row, reached = reached.spread()) raise(reached, PER_ROW_UP);
}

double Appraisal::getPrice(const CellSet& cells) const {
    double total = 0;
    cells.forEach([&](Spot spot) { total += prices[static_cast<std::size_t>(spot)]; });
    return total;
}

double Appraisal::rate(const Position& before, const Ball& ball, const Landing& landing) const {
    switch (landing.kind) {
        case Landing::Kind::Rests: return rate(Forecast(sight, before, ball, landing.spot), landing.spot);
        case Landing::Kind::Swallowed:
            return WHIRLPOOL_SHARE * getPrice(Forecast::ofWhirlpool(sight, before, landing.spot).removed);
        case Landing::Kind::Lost: break;
    }
    return -LOST_SHOT;
}

double Appraisal::rate(const Forecast& forecast, Spot spot) const {
    const double cleared = getPrice(forecast.removed) + ratePlacing(forecast, spot);
    const double gain =
        BOSS_HIT * forecast.bossHits + COVER * forecast.coversTaken + (forecast.keepsCombo ? COMBO : 0);
    return cleared + gain - POISONING * forecast.poisonings;
}

/// The shot is one more bubble to clear, unless it makes a pair.
double Appraisal::ratePlacing(const Forecast& forecast, Spot spot) const {
    const double price = prices[static_cast<std::size_t>(spot)];
    if (forecast.feedsStarfish) return -price - NEW_STARFISH;
    if (!forecast.pair.meets(forecast.after.occupied)) return -price;
    const CellSet rest = forecast.after.occupied - forecast.pair;
    const CellSet wouldGo = forecast.after.occupied - (sight.roots & rest).flood(rest);
    return PAIR_SHARE * (COMBO + getPrice(wouldGo) - (1 + CLUTTER) * price);
}

}  // namespace hexwick::sim
