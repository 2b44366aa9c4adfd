// No level ships unsolved. Only an optimised build is quick enough for this.
#ifdef NDEBUG

#include <algorithm>
#include <array>
#include <stdexcept>

#include <gtest/gtest.h>

#include "bake/core/Parallel.h"
#include "config.h"
#include "sim/measure/Trial.h"

namespace hexwick::sim {
namespace {

constexpr std::array<std::uint64_t, 5> SEEDS{1, 2, 3, 4, 5};

void win(int level) {
    const auto isWonWith = [&](std::uint64_t seed) { return play({.level = level, .seed = seed}).isWon; };
    if (std::ranges::none_of(SEEDS, isWonWith))
        throw std::runtime_error("level " + std::to_string(level) + " was lost");
}

TEST(EveryLevel, IsWonByTheCarefulPlayer) {
    EXPECT_NO_THROW(bake::inParallel(LEVEL_MAX, [](std::size_t index) { win(static_cast<int>(index) + 1); }));
}

}  // namespace
}  // namespace hexwick::sim

#endif
