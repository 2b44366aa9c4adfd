// Random play on all cores, in stretches that each have a seed of their own.
#include "sim/travel/Monkey.h"

#include <fmt/core.h>

#include "bake/core/Parallel.h"
#include "sim/commands/Commands.h"

namespace hexwick::sim {
namespace {

constexpr int STRETCH_MINUTES = 5;

}  // namespace

void runMonkey(Arguments& arguments) {
    const std::size_t firstSeed = arguments.takeSeed(1);
    const int minutes = arguments.takeNumber("--minutes", 60, 1, 1'000'000);
    arguments.finish();
    const int stretches = (minutes + STRETCH_MINUTES - 1) / STRETCH_MINUTES;
    bake::inParallel(static_cast<std::size_t>(stretches), [&](std::size_t index) {
        // Said before it begins, so that even a crash leaves its seed among the last lines.
        fmt::print(stderr, "seed {}\n", firstSeed + index);
        try {
            runMonkeyStretch(firstSeed + index,
                             std::min(STRETCH_MINUTES, minutes - static_cast<int>(index) * STRETCH_MINUTES));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("FAILED with seed {}: {}", firstSeed + index, error.what()));
        }
    });
    fmt::print("{} game minutes without a fault\n", minutes);
}

}  // namespace hexwick::sim
