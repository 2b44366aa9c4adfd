// hexwick-bench [MEASURE...]: what the game costs beside the bare libraries doing the same work.
// docs/architecture.md says what each line means.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "bench/measures/Measures.h"
#include "engine/core/Log.h"

namespace hexwick::bench {
namespace {

// Pairs the name typed on the command line with the function that it runs.
struct Measure {
    std::string_view name;
    void (*run)();
};

// The order here is the order of running, and the usage line is built from the same rows, so a new
// measure needs only a row of its own.
constexpr Measure MEASURES[] = {
    {"frame", measureFrame},   {"step", measureStep},           {"calls", countDrawCalls},
    {"start", measureStart},   {"switch", measureSceneSwitch},  {"memory", measureMemory},
    {"growth", measureGrowth}, {"minimised", measureMinimised},
};

// Checks all names before it runs anything, so a mistyped last name costs no measuring time. An
// empty list passes the check and runs the whole table.
int run(const std::vector<std::string_view>& chosen) {
    const auto isKnown = [](std::string_view name) {
        return std::ranges::count(MEASURES, name, &Measure::name) > 0;
    };
    if (!std::ranges::all_of(chosen, isKnown)) {
        std::string usage = "usage: hexwick-bench";
        for (const Measure& measure : MEASURES) usage += " [" + std::string(measure.name) + "]";
        logLine(usage);
        return EXIT_FAILURE;
    }
    for (const Measure& measure : MEASURES) {
        // Walking the table, not the arguments, makes a repeated name run once: "step frame step"
        // runs frame, then step.
        if (chosen.empty() || std::ranges::count(chosen, measure.name) > 0) measure.run();
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace hexwick::bench

int main(int argc, char** argv) {
    try {
        return hexwick::bench::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        // A measure that throws ends the run, so those after it in the table print nothing.
        hexwick::logLine(error.what());
        return EXIT_FAILURE;
    }
}
