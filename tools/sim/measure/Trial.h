// One play of one level, on a fresh save whose lessons are marked as seen, without boosters, items or
// continues.
#pragma once

#include <cstdint>
#include <optional>

#include "sim/players/Player.h"

namespace hexwick::sim {

struct Trial {
    int level = 1;
    Skill skill = Skill::Careful;
    std::uint64_t seed = 1;
    std::optional<int> budget{};  ///< In place of the level's own.
    bool stopsAtGoal = false;     ///< Saves the time of the finale, whose points are then missing.
};

struct TrialResult {
    bool isWon = false;
    int score = 0;
    int stars = 0;
    int shotsLeft = 0;
    double seconds = 0;            ///< Of game time.
    double outOfShotsSeconds = 0;  ///< When the budget was used up; 0 if it never was.
    double longestFall = 0;        ///< Of a bubble in the drop field.
};

/// Throws, naming the level and the seed, when no result card comes in bounded game time.
TrialResult play(const Trial& trial);

}  // namespace hexwick::sim
