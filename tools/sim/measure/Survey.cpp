/*
 * Plays a list of trials many times over in parallel and draws win counts and quantiles from the
 * results. The plays are numbered in one flat range; each number gives both the trial and the
 * offset of its seed, and its result goes to a slot of its own. The jobs therefore share nothing
 * that changes but the progress count, which has a lock. Slots are filled by index, so the order
 * of the samples follows the trials and not the threads.
 */
#include "sim/measure/Survey.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <mutex>
#include <ostream>

#include <fmt/core.h>

#include "bake/core/Parallel.h"

namespace hexwick::sim {
namespace {

constexpr std::size_t PROGRESS_LINES = 10;

/// Counts the plays, from any thread.
class Progress {
public:
    Progress(std::ostream& stream, std::size_t total) : stream(stream), total(total) {}

    void add(const TrialResult& result) {
        const std::scoped_lock lock(mutex);
        gameSeconds += result.seconds;
        ++done;
        // A line is due only when the count enters a new tenth: of 200 plays, the 20th gives 1
        // where the 19th gave 0. With fewer than ten plays, each one reports.
        if (done * PROGRESS_LINES / total == (done - 1) * PROGRESS_LINES / total) return;
        // This is processor time of the whole process, summed over its threads, so the speed is
        // that of one core.
        const double coreSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        stream << fmt::format("{} of {} plays, at {:.0f} times real time on a core\n", done, total,
                              gameSeconds / coreSeconds);
    }

private:
    std::ostream& stream;
    std::size_t total;
    std::size_t done = 0;
    double gameSeconds = 0;
    std::clock_t start = std::clock();
    std::mutex mutex;
};

}  // namespace

int Sample::countWins(int stars) const {
    return static_cast<int>(std::ranges::count_if(
        results, [&](const TrialResult& result) { return result.isWon && result.stars >= stars; }));
}

std::optional<int> Sample::getQuantile(int TrialResult::*figure, double share) const {
    std::vector<int> figures;
    for (const TrialResult& result : results) {
        if (result.isWon) figures.push_back(result.*figure);
    }
    if (figures.empty()) return std::nullopt;
    std::ranges::sort(figures);
    // The rank counts from 1: a share of 0.25 among 10 wins gives 2.5, rounded up to the third
    // lowest. A share of 0 gives rank 0, which is raised to 1 and so means the lowest win.
    const double rank = std::ceil(share * static_cast<double>(figures.size()));
    return figures.at(static_cast<std::size_t>(std::max(1.0, rank)) - 1);
}

std::vector<Sample> survey(const std::vector<Trial>& trials, int runs, std::ostream& stream) {
    const auto each = static_cast<std::size_t>(runs);
    std::vector results(trials.size(), std::vector<TrialResult>(each));
    Progress progress(stream, trials.size() * each);
    bake::inParallel(trials.size() * each, [&](std::size_t index) {
        Trial trial = trials[index / each];
        // With 20 runs, index 45 is trial 2 with its seed raised by 5.
        trial.seed += index % each;
        progress.add(results[index / each][index % each] = play(trial));
    });
    return {results.begin(), results.end()};
}

BothSamples surveyBoth(std::vector<Trial> trials, int runs, std::ostream& progress) {
    const auto surveyAs = [&](Skill skill) {
        for (Trial& trial : trials) trial.skill = skill;
        return survey(trials, runs, progress);
    };
    // Braces evaluate from left to right, so the careful survey is over before the shared trials
    // are changed for the casual one.
    return {surveyAs(Skill::Careful), surveyAs(Skill::Casual)};
}

std::vector<Trial> listTrials(int from, int to, Trial pattern) {
    std::vector<Trial> trials;
    for (pattern.level = from; pattern.level <= to; ++pattern.level) trials.push_back(pattern);
    return trials;
}

}  // namespace hexwick::sim
