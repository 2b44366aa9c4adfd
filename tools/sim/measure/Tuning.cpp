/*
 * Turns samples of plays into a shot budget and three star scores for a level, and writes them
 * into the level's text. An intended win rate comes from a falling curve with a wave on top. The
 * budget is sought where the casual player comes nearest to that rate, then held to what the
 * careful player needs and to fixed limits. The result is judged after those limits, so a
 * complaint speaks of the budget that is really handed out.
 */
#include "sim/measure/Tuning.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "app/data/BossData.h"
#include "app/data/InstructionData.h"

namespace hexwick::sim {
namespace {

constexpr double GENTLE_RATE = 0.97;
constexpr double EARLY_RATE = 0.84;
constexpr double LATE_RATE = 0.36;
constexpr double BREATHER_BONUS = 0.15;
constexpr double HARD_MALUS = 0.14;
constexpr int WAVE_LENGTH = 5;

/// Well above a half, so that no twenty plays are likely to fall below that.
constexpr double LEAST_CAREFUL_RATE = 0.85;
/// The first levels forgive a beginner who plays far worse than the casual player.
constexpr int GENTLE_SPARE_SHOTS = 4;
constexpr int FEWEST_GENTLE_SHOTS = 20;
constexpr int FEWEST_SHOTS = 14;
constexpr int MOST_SHOTS = 65;
constexpr double RATE_TOLERANCE = 0.25;

constexpr double ONE_STAR_MARGIN = 0.7;
constexpr double TWO_STARS_QUANTILE = 0.25;
constexpr double THREE_STARS_QUANTILE = 0.75;
constexpr int STAR_STEP = 100;

bool isBossLevel(int level) {
    return BossData::isNormalBoss(BossData::getBossIndex(level));
}

bool teachesABubble(int level) {
    const auto isDue = [&](const InstructionCard& card) { return card.UnlockLevel == level; };
    return std::ranges::any_of(InstructionData::getSpeBubbleTable(), isDue) ||
           std::ranges::any_of(InstructionData::getLevelTable(), isDue);
}

// The order of the tests matters. A boss level is hard even where a breather would fall, and a
// multiple of five that follows a boss or teaches a bubble is a breather. Otherwise level 25 is
// hard, 26 a breather and 27 neutral.
double getWave(int level) {
    if (isBossLevel(level)) return -HARD_MALUS;
    if (level % WAVE_LENGTH == 1 || isBossLevel(level - 1) || teachesABubble(level)) return BREATHER_BONUS;
    return level % WAVE_LENGTH == 0 ? -HARD_MALUS : 0;
}

// One sample played with AMPLE_BUDGET answers for each smaller budget: a win with 70 of 100 shots
// left took 30, so it counts from a budget of 30 on. Samples played with another budget would give
// wrong shot counts. Lost plays still count in the total.
double getWinRate(const Sample& ample, int budget) {
    const auto isWithin = [&](const TrialResult& result) {
        return result.isWon && AMPLE_BUDGET - result.shotsLeft <= budget;
    };
    return static_cast<double>(std::ranges::count_if(ample.getResults(), isWithin)) / ample.countRuns();
}

// The rate can't fall as the budget grows, so the first budget that reaches it is the least. If
// none does, the answer is AMPLE_BUDGET.
int findLeastBudget(const Sample& ample, double winRate) {
    int budget = 1;
    while (budget < AMPLE_BUDGET && getWinRate(ample, budget) < winRate) ++budget;
    return budget;
}

/// One shot can be worth a tenth of the plays, so the budget just short of the rate may be the nearer.
int findNearestBudget(const Sample& ample, double winRate) {
    const int budget = findLeastBudget(ample, winRate);
    // For a wanted 0.60, with 0.55 at 29 shots and 0.70 at 30, the gaps are 0.05 and 0.10, so 29
    // wins. A tie keeps the larger budget. The answer can be 0, which chooseBudget lifts to its
    // minimum.
    const bool isShortNearer = winRate - getWinRate(ample, budget - 1) < getWinRate(ample, budget) - winRate;
    return isShortNearer ? budget - 1 : budget;
}

std::string judgeDesign(int level, int shots, const Sample& careful, const Sample& casual) {
    const double rate = getWinRate(casual, shots);
    const double intended = getIntendedWinRate(level);
    const bool isTooHard =
        rate < intended - RATE_TOLERANCE || getWinRate(careful, shots) < LEAST_CAREFUL_RATE;
    // An intended rate above 0.75 can't be exceeded by the tolerance, so gentle levels are never
    // found too easy.
    if (!isTooHard && rate <= intended + RATE_TOLERANCE) return {};
    // A level that is too easy at the fewest shots can't be cut further. Above that number,
    // something other than the minimum holds the budget up, such as the careful player's need.
    const char* verdict = isTooHard ? "too long" : shots == FEWEST_SHOTS ? "too short" : "too much luck";
    return fmt::format(
        "{}: with {} shots the careful player wins {:.0f}% and the casual one {:.0f}%, not {:.0f}%", verdict,
        shots, 100 * getWinRate(careful, shots), 100 * rate, 100 * intended);
}

// 2370 becomes 2300, and a score below 100 still becomes 100, so no star comes for nothing.
int roundDown(double score) {
    return std::max(1, static_cast<int>(score / STAR_STEP)) * STAR_STEP;
}

void replaceLine(std::string& text, std::size_t from, const std::string& key, const std::string& value) {
    const std::size_t start = text.find('\n' + key + ' ', from);
    if (start == std::string::npos) throw std::runtime_error("a level has no `" + key + "` line");
    // Both newlines stay in place. On a last line without one, the count becomes huge and replace
    // stops at the end of the text.
    text.replace(start + 1, text.find('\n', start + 1) - start - 1, key + ' ' + value);
}

}  // namespace

double getIntendedWinRate(int level) {
    if (level <= LAST_GENTLE_LEVEL) return GENTLE_RATE;
    const double way =
        static_cast<double>(level - LAST_GENTLE_LEVEL) / (FIRST_LATE_LEVEL - LAST_GENTLE_LEVEL);
    // Level 16, if no boss, has 0.822 on the slope and 0.15 for the breather, which is capped at
    // 0.97. From FIRST_LATE_LEVEL on the slope stays at 0.36, and only the wave moves the rate,
    // between 0.22 and 0.51.
    return std::min(GENTLE_RATE, std::lerp(EARLY_RATE, LATE_RATE, std::min(1.0, way)) + getWave(level));
}

BudgetChoice chooseBudget(int level, const Sample& careful, const Sample& casual) {
    const bool isGentle = level <= LAST_GENTLE_LEVEL;
    const int spare = isGentle ? GENTLE_SPARE_SHOTS : 0;
    // The spare shots go on the casual player's number alone. The careful player's need is a floor
    // that can push the budget above the curve.
    const int wanted = std::max(findNearestBudget(casual, getIntendedWinRate(level)) + spare,
                                findLeastBudget(careful, LEAST_CAREFUL_RATE));
    const int shots = std::clamp(wanted, isGentle ? FEWEST_GENTLE_SHOTS : FEWEST_SHOTS, MOST_SHOTS);
    return {shots, judgeDesign(level, shots, careful, casual)};
}

std::array<int, 3> chooseStars(const Sample& careful, const Sample& casual) {
    const auto scoreAt = [&](double share) {
        return careful.getQuantile(&TrialResult::score, share).value_or(0);
    };
    // A share of 0 asks for the lowest winning score. Without casual wins the careful ones stand
    // in, and without careful wins the stars end up at 100, 200 and 300.
    const int lowest = std::min(scoreAt(0), casual.getQuantile(&TrialResult::score, 0).value_or(scoreAt(0)));
    const int one = roundDown(ONE_STAR_MARGIN * lowest);
    // Each star lies at least a step above the one before, even where the scores are close. A
    // lowest score of 2100 gives 1400 for one star; if the lower quartile is 1450, it rounds to
    // 1400 too, and two stars move to 1500.
    const int two = std::max(one + STAR_STEP, roundDown(scoreAt(TWO_STARS_QUANTILE)));
    return {one, two, std::max(two + STAR_STEP, roundDown(scoreAt(THREE_STARS_QUANTILE)))};
}

std::string rewriteLevel(std::string text, int level, int shots, const std::array<int, 3>& stars) {
    // The newline put in front lets a heading on the first line match, and makes the result the
    // index of the heading in the text itself. The space after the number keeps level 1 from
    // matching level 12.
    const std::size_t heading = ('\n' + text).find(fmt::format("\nlevel {} ", level));
    if (heading == std::string::npos) return text;
    // The heading lies before both lines, so its index still holds once this replacement has
    // changed the length.
    replaceLine(text, heading, "shots", std::to_string(shots));
    replaceLine(text, heading, "stars", fmt::format("{}", fmt::join(stars, " ")));
    return text;
}

}  // namespace hexwick::sim
