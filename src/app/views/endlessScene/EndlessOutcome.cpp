/*
 * Merges a finished run into the saved record of its mode, saves at once and then sends the run to
 * that mode's report.
 */
#include "app/views/endlessScene/EndlessOutcome.h"

#include <algorithm>

#include "app/data/EndlessData.h"
#include "app/data/PlayerData.h"
#include "app/utils/TracingEx.h"

namespace hexwick {

EndlessRecord recordRun(const EndlessRun& run) {
    const EndlessResult before = playerData().getEndlessDataByKey(run.mode);
    // Each field is raised on its own, so a record can mix runs: level 12 with score 900, followed
    // by level 10 with score 1500, is kept as 12 and 1500.
    const EndlessResult best{
        .level = std::max(before.level, run.endlessLevel),
        .score = std::max(before.score, run.tally.currentScore),
        .rank = std::max(before.rank, EndlessData::getEndlessRank(run.mode, run.endlessLevel))};
    playerData().setEndlessDataByKey(run.mode, best);
    playerData().save();

    constexpr EnumTable<EndlessMode, decltype(&TracingEx::endlessBoss), ENDLESS_MODES.size()> REPORTS{
        {TracingEx::endlessBoss, TracingEx::endlessTime, TracingEx::endlessDuo}};
    REPORTS[run.mode](run.endlessLevel, run.tally.currentScore, run.tally.useItem, run.rewardTable);
    // Strictly greater, so a run that only equals the old record isn't a best.
    return {.best = best, .levelBest = best.level > before.level, .scoreBest = best.score > before.score};
}

}  // namespace hexwick
