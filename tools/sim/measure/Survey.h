// Many plays of many levels, on all cores, and the figures that are taken from them.
#pragma once

#include <iosfwd>
#include <vector>

#include "sim/measure/Trial.h"

namespace hexwick::sim {

/// The plays of one level.
class Sample {
public:
    explicit Sample(std::vector<TrialResult> results) : results(std::move(results)) {}

    const std::vector<TrialResult>& getResults() const { return results; }
    int countRuns() const { return static_cast<int>(results.size()); }
    /// The wins with at least that many stars.
    int countWins(int stars = 0) const;
    double getWinRate() const { return static_cast<double>(countWins()) / countRuns(); }

    /// The figure that a `share` of the wins stay at or below; none without a win.
    std::optional<int> getQuantile(int TrialResult::*figure, double share) const;

private:
    std::vector<TrialResult> results;
};

/// Plays each trial `runs` times, with its seed and those that follow, and reports to `progress` on the way.
/// Throws at the end, with every play that failed.
std::vector<Sample> survey(const std::vector<Trial>& trials, int runs, std::ostream& progress);

struct BothSamples {
    std::vector<Sample> careful;
    std::vector<Sample> casual;
};

/// The same trials by each of the two players.
BothSamples surveyBoth(std::vector<Trial> trials, int runs, std::ostream& progress);

/// Like `pattern`, for each level from `from` to `to`.
std::vector<Trial> listTrials(int from, int to, Trial pattern);

}  // namespace hexwick::sim
