// The table of how far the careful player gets in each rush, a row for each run.
#include <fmt/core.h>

#include "bake/core/Parallel.h"
#include "sim/commands/Commands.h"
#include "sim/measure/RushTrial.h"

namespace hexwick::sim {
namespace {

struct Run {
    EndlessMode mode;
    std::uint64_t seed;
    RushResult result{};
};

}  // namespace

void runEndless(Arguments& arguments) {
    const auto count = static_cast<unsigned>(arguments.takeRuns(10));
    const unsigned firstSeed = arguments.takeSeed(1);
    arguments.finish();

    std::vector<Run> runs;
    for (const EndlessMode mode : ENDLESS_MODES) {
        for (unsigned i = 0; i < count; ++i) runs.push_back({mode, firstSeed + i});
    }
    bake::inParallel(runs.size(),
                     [&](std::size_t i) { runs[i].result = playRush(runs[i].mode, runs[i].seed); });

    fmt::print("rush,seed,level,score,seconds\n");
    for (const auto& [mode, seed, result] : runs) {
        fmt::print("{},{},{},{},{:.0f}\n", EndlessModeTable[mode].Mode, seed, result.level, result.score,
                   result.seconds);
    }
}

}  // namespace hexwick::sim
