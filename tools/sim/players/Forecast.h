// A player's idea of the rules: what it expects of one shot. It knows every kind of bubble and every goal,
// but leaves out what chance decides, such as where a starfish walks or what a boss casts.
#pragma once

#include "sim/players/Fan.h"

namespace hexwick::sim {

class Forecast {
public:
    /// `ball` comes to rest in the empty cell `spot`.
    Forecast(const Sight& sight, const Position& before, const Ball& ball, Spot spot);

    /// The whirlpool in `spot` has had its fill.
    static Forecast ofWhirlpool(const Sight& sight, const Position& before, Spot spot);

    Position after;
    CellSet removed;  ///< Popped, blown off or fallen, the shot among them.
    CellSet pair;     ///< The shot and its one neighbour of the same colour, if it burst nothing.
    int coversTaken = 0;
    int bossHits = 0;
    int poisonings = 0;
    bool feedsStarfish = false;
    bool keepsCombo = false;

private:
    Forecast(const Sight& sight, const Position& before) : after(before), sight(sight) {}

    CellSet findGroup(BubbleTypeCode color, const CellSet& shot) const;
    CellSet findBurst(const Ball& ball, const CellSet& shot);
    CellSet findLane(Spot electric) const;
    void touchBosses(const Ball& ball, const CellSet& shot);
    void hurt(const SeenBoss& boss);
    void strike(CellSet cells);
    void take(const CellSet& cells);
    void uncover(const CellSet& cells);
    void dropLoose();

    const Sight& sight;
};

}  // namespace hexwick::sim
