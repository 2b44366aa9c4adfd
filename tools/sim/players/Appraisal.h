// What a player thinks a shot is worth. Each bubble in view has a price, the higher the more it stands in the
// way of the goal, and a plain one far from it costs 1; a shot earns the prices of what it clears.
#pragma once

#include "sim/players/Forecast.h"

namespace hexwick::sim {

class Appraisal {
public:
    explicit Appraisal(const Sight& sight);

    double rate(const Position& before, const Ball& ball, const Landing& landing) const;

private:
    void raise(const CellSet& cells, double by);
    /// The first ring around `core` rises by `by`, and each further one by half as much.
    void raiseAround(CellSet core, double by);
    void raiseByHeight();

    double getPrice(const CellSet& cells) const;
    double rate(const Forecast& forecast, Spot spot) const;
    double ratePlacing(const Forecast& forecast, Spot spot) const;

    const Sight& sight;
    std::array<double, CellSet::CAPACITY> prices;
};

}  // namespace hexwick::sim
