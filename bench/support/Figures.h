// Taking times, and printing `name value` lines.
#pragma once

#include <ctime>
#include <string_view>
#include <vector>

namespace hexwick::bench {

/// A clock of the system: the time that passes, or the processor time of all threads or of this one.
enum class Timer : clockid_t {
    Wall = CLOCK_MONOTONIC,
    Process = CLOCK_PROCESS_CPUTIME_ID,
    Thread = CLOCK_THREAD_CPUTIME_ID,
};

double readMilliseconds(Timer timer);

double millisecondsOf(Timer timer, auto work) {
    const double before = readMilliseconds(timer);
    work();
    return readMilliseconds(timer) - before;
}

void printFigure(std::string_view name, double value);

/// Runs of the game, each with a run of its baseline from the same moment, so that whatever else the machine
/// is doing weighs on both.
class Pairs {
public:
    void add(double game, double baseline);

    /// The median of the pairs' ratios, and the median of each side.
    void print(std::string_view ratioName, std::string_view gameName, std::string_view baselineName) const;

private:
    std::vector<double> ratios;
    std::vector<double> games;
    std::vector<double> baselines;
};

}  // namespace hexwick::bench
