// The difficulty curve that the levels are meant to follow, and the budgets and stars that put them on it.
#pragma once

#include <array>
#include <string>

#include "sim/measure/Survey.h"

namespace hexwick::sim {

/// The curve is level up to the one and from the other.
inline constexpr int LAST_GENTLE_LEVEL = 12;
inline constexpr int FIRST_LATE_LEVEL = 121;

/// What a level is played with to learn how many shots it takes.
inline constexpr int AMPLE_BUDGET = 100;

/// How often the casual player should win: falling over the game, with a breather after each hard level.
double getIntendedWinRate(int level);

struct BudgetChoice {
    int shots;
    std::string complaint{};  ///< Why no budget makes a good level of this design; empty if one does.
};

/// From plays with the ample budget.
BudgetChoice chooseBudget(int level, const Sample& careful, const Sample& casual);

/// From plays with the chosen budget.
std::array<int, 3> chooseStars(const Sample& careful, const Sample& casual);

/// The text of a `.levels` file with new numbers for `level`; unchanged if that level is in another file.
std::string rewriteLevel(std::string text, int level, int shots, const std::array<int, 3>& stars);

}  // namespace hexwick::sim
