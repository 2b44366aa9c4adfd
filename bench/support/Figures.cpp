/*
 * Reads the system's clocks, collects paired results and prints their medians.
 */
#include "bench/support/Figures.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include <fmt/core.h>

namespace hexwick::bench {
namespace {

// Averages the two middle values, which are the same one for an odd count: five values use index 2
// twice, four use 1 and 2. With no values the index wraps round and at() throws.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return (values.at((values.size() - 1) / 2) + values.at(values.size() / 2)) / 2;
}

}  // namespace

double readMilliseconds(Timer timer) {
    timespec time{};
    if (clock_gettime(static_cast<clockid_t>(timer), &time) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot read a clock");
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void printFigure(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

void Pairs::add(double game, double baseline) {
    // Taken pair by pair, so the printed ratio may differ from the ratio of the two printed
    // medians.
    ratios.push_back(game / baseline);
    games.push_back(game);
    baselines.push_back(baseline);
}

void Pairs::print(std::string_view ratioName, std::string_view gameName,
                  std::string_view baselineName) const {
    printFigure(ratioName, median(ratios));
    printFigure(gameName, median(games));
    printFigure(baselineName, median(baselines));
}

}  // namespace hexwick::bench
