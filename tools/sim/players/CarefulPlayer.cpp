/*
 * Picks a shot by rating each opening with each usable bubble, then adding a share of what the
 * best next shot would bring. One Fan and one Appraisal are built from the sight and serve both
 * steps, so the second shot is judged by the prices and paths of the board as it is now. Only a
 * short list gets the second look, because that means finding the openings again for each
 * candidate.
 */
#include "sim/players/CarefulPlayer.h"

#include <limits>

#include "sim/players/Appraisal.h"

namespace hexwick::sim {
namespace {

constexpr double SHAKE = 0.3;  // Degrees.
/// An opening this wide is as good as certain; a narrower one is worth less.
constexpr double SAFE_WIDTH = 1.5;
constexpr std::size_t SHORT_LIST = 6;
// Paths go on behind the first bubble they meet, since the first shot may clear it and open the
// way for the next.
constexpr int SIGHT_DEPTH = 8;

/// How much the next shot counts. Less on a floating board, which the first will have turned.
constexpr double NEXT_SHOT_SHARE = 0.75;
constexpr double NEXT_SHOT_SHARE_AFLOAT = 0.45;

struct Candidate {
    Opening opening;
    bool swapsFirst;
    double value;
};

// A width of 0.75 keeps (0.75 + 1.5) / 3 = 0.75 of the value, and 1.5 or more keeps it all. Losses
// stay whole, as shrinking them would make a narrow bad shot look better than a wide one.
double allowForWidth(double value, const Opening& opening) {
    return value > 0 ? value * std::min(1.0, (opening.width + SAFE_WIDTH) / (2 * SAFE_WIDTH)) : value;
}

class Deliberation {
public:
    explicit Deliberation(const Sight& sight)
        : sight(sight), fan(sight, {.depth = SIGHT_DEPTH}), appraisal(sight) {}

    Candidate decide() const {
        std::vector<Candidate> candidates = listCandidates();
        std::ranges::stable_sort(candidates, std::greater{}, &Candidate::value);
        // Without a reserve there is no known next bubble, so the first shot decides alone. The
        // list has a front, because the fan gives at least one opening and the loaded bubble is
        // always rated.
        if (!sight.reserve) return candidates.front();
        candidates.resize(std::min(candidates.size(), SHORT_LIST));
        const double share = sight.ceiling ? NEXT_SHOT_SHARE : NEXT_SHOT_SHARE_AFLOAT;
        for (Candidate& candidate : candidates) candidate.value += share * rateSequel(candidate);
        // Among equals the first is taken, which is the one with the better first shot.
        return std::ranges::max(candidates, {}, &Candidate::value);
    }

private:
    const Ball& getBall(bool isReserve) const { return isReserve ? *sight.reserve : sight.loaded; }

    std::vector<Candidate> listCandidates() const {
        std::vector<Candidate> candidates;
        for (const Opening& opening : fan.findOpenings(sight.position.occupied)) {
            for (const bool swapsFirst : {false, true}) {
                if (swapsFirst && !sight.canSwap) continue;
                const double value = appraisal.rate(sight.position, getBall(swapsFirst), opening.landing);
                candidates.push_back({opening, swapsFirst, allowForWidth(value, opening)});
            }
        }
        return candidates;
    }

    /// The next shot is the better of the bubble that was kept and a new one of any colour in view.
    double rateSequel(const Candidate& first) const {
        const Landing& landing = first.opening.landing;
        // Only a bubble that comes to rest changes the board in this forecast. After any other
        // landing the next shot meets the same position.
        const Position next =
            landing.kind == Landing::Kind::Rests
                ? Forecast(sight, sight.position, getBall(first.swapsFirst), landing.spot).after
                : sight.position;
        const std::vector<Opening> openings = fan.findOpenings(next.occupied);
        const Ball& kept = getBall(!first.swapsFirst);
        const double withKept = rateBest(next, kept, openings);
        double total = withKept;
        int colors = 1;
        // The average runs over the kept bubble's own case and each other colour still in view. If
        // the kept one is worth 6 and the others 4 and 9, that is (6 + 6 + 9) / 3 = 7, since a
        // worse new bubble leaves the kept one to shoot. A kept item skips the loop and counts
        // alone.
        for (const BubbleTypeCode color : Level::NORMALBUBBLE) {
            if (kept.item || color == kept.color || next.getColor(color).isEmpty()) continue;
            total += std::max(withKept, rateBest(next, {color}, openings));
            ++colors;
        }
        return total / colors;
    }

    double rateBest(const Position& position, const Ball& ball, const std::vector<Opening>& openings) const {
        double best = std::numeric_limits<double>::lowest();
        for (const Opening& opening : openings) {
            best = std::max(best, allowForWidth(appraisal.rate(position, ball, opening.landing), opening));
        }
        return best;
    }

    const Sight& sight;
    Fan fan;
    Appraisal appraisal;
};

}  // namespace

Move CarefulPlayer::choose(const Sight& sight) {
    const Candidate best = Deliberation(sight).decide();
    // The angle is the middle of the opening, so the error of the hand has equal room on both
    // sides.
    return {best.swapsFirst, best.opening.angle + drawError(random, SHAKE)};
}

}  // namespace hexwick::sim
