/*
 * Traces a fan of shots across the board once and finds from the record where each would land. The
 * constructor follows each ray through the moving board and notes the spots it comes near, in
 * order of flight. findOpenings then replays these notes against a given set of bubbles and joins
 * neighbouring rays with the same landing. That makes it cheap to ask again for a changed board,
 * but only spots that were near a bubble or at the ceiling during tracing can be hit.
 */
#include "sim/players/Fan.h"

#include <limits>

#include "app/play/PlayBoard.h"
#include "app/views/playLevelScene/ShotPath.h"
#include "engine/core/Clock.h"

namespace hexwick::sim {
namespace {

constexpr double RAY_SPACING = 0.75;
// 94 rays of 0.75 degrees reach 70.5 degrees to each side, which with the middle one makes 189.
constexpr int RAYS_EACH_SIDE = 94;
/// A path is followed for about three crossings of the screen.
constexpr int MAX_PROBES = 110;
/// The press and the release take a step each.
constexpr double TAP_TIME = 2 * STEP_TIME;

/// For each probe of a path, the way from the screen to where the board will be by then.
std::vector<Transform> foreseeBoard(const Sight& sight, double lead) {
    std::vector<Transform> toBoard;
    // Entry 0 belongs to probe 1, in step with the lengths in trace, which adds a step before it
    // uses an entry.
    for (int probe = 1; probe <= MAX_PROBES; ++probe) {
        toBoard.push_back(sight.foresee(lead * (TAP_TIME + probe * DETECT_STEP / SHOT_SPEED)).inverse());
    }
    return toBoard;
}

Rect findBounds(const Window& window, const CellSet& cells) {
    constexpr Size REACH{2 * DETECT_AREA, 2 * DETECT_AREA};
    Rect bounds;
    cells.forEach([&](Spot spot) {
        bounds = bounds.unitedWith({window.getCenter(spot) - REACH.center(), REACH});
    });
    return bounds;
}

}  // namespace

// The angle is measured from straight up, so 0 gives (0, 1) and a positive one leans to the right.
Vec2 getDirection(double angle) {
    return {std::sin(toRadians(angle)), std::cos(toRadians(angle))};
}

// The neighbours of the bubbles are recorded too, because the next bubble may rest there and then
// be in the way. The bounds are made from nearBubbles, so that member must be declared before
// them.
Fan::Fan(const Sight& sight, FanOptions options)
    : sight(sight),
      options(options),
      nearBubbles((sight.position.occupied.spread() | sight.ceilingCells) & sight.window.getCells()),
      bounds(findBounds(sight.window, nearBubbles)) {
    const std::vector<Transform> toBoard = foreseeBoard(sight, options.lead);
    for (int ray = -RAYS_EACH_SIDE; ray <= RAYS_EACH_SIDE; ++ray) trace(ray * RAY_SPACING, toBoard);
}

void Fan::trace(double angle, const std::vector<Transform>& toBoard) {
    // Both ends start at the present size of the shared list, so an early break leaves a valid
    // range once endPass is set. The reference holds because rays doesn't grow during the trace.
    Ray& ray = rays.emplace_back(Ray{angle, passes.size(), passes.size()});
    const Vec2 direction = getDirection(angle);
    const double top = sight.ceiling ? *sight.ceiling - BUBBLE_LENGTH : getCeilingLine();
    CellSet ahead = nearBubbles;
    int depth = 0;
    double length = 0;
    for (const Transform& toBoardThen : toBoard) {
        length += DETECT_STEP;
        if (!options.withBanks && isAtWall(SHOOT_POSITION.x + direction.x * length)) break;
        Vec2 point = getPathPoint(direction, length);
        const bool hasReachedTop = point.y >= top;
        // Without a ceiling the path is folded back at the top: with the top at 10, a height of 12
        // becomes 8. Such a ray is followed until it is down at BUBBLE_BOTTOM_POSITION.
        if (hasReachedTop && !sight.ceiling) point.y = 2 * top - point.y;
        if (hasReachedTop && point.y <= BUBBLE_BOTTOM_POSITION) break;

        // The board is taken where it will be when the bubble gets here, so hits are found in the
        // board's own frame.
        const Vec2 probe = toBoardThen(point);
        if (bounds.contains(probe)) depth += addPasses(probe, ahead);
        // The passes of this probe are already noted, so a bubble touched at the ceiling goes
        // before the ceiling itself.
        if (hasReachedTop && sight.ceiling) ray.atCeiling = probe;
        if (ray.atCeiling || depth >= options.depth) break;
    }
    ray.endPass = passes.size();
}

int Fan::addPasses(Vec2 probe, CellSet& ahead) {
    int bubbles = 0;
    sight.window.forEachWithinReach(probe, ahead, [&](Spot spot) {
        // Each spot is noted once per ray, at the first probe that reaches it, which is the point
        // from which landBeside measures.
        ahead.remove(spot);
        passes.push_back({spot, probe});
        // Empty spots are noted without using up depth, since nothing is there yet to stop the
        // shot.
        if (sight.position.occupied.has(spot)) ++bubbles;
    });
    return bubbles;
}

std::vector<Opening> Fan::findOpenings(const CellSet& occupied) const {
    std::vector<Opening> openings;
    const auto offer = [&](const Opening& run) {
        // Separate runs can end in the same landing, for instance directly and off a wall. Only
        // the widest is kept, and their widths are not added, as one aim can't use both.
        const auto known = std::ranges::find(openings, run.landing, &Opening::landing);
        if (known == openings.end()) return openings.push_back(run);
        if (run.width > known->width) *known = run;
    };
    Opening run{follow(rays.front(), occupied), rays.front().angle, RAY_SPACING};
    for (auto ray = rays.begin() + 1; ray != rays.end(); ++ray) {
        if (const Landing landing = follow(*ray, occupied); landing == run.landing) {
            // Half a step moves the angle to the middle of the longer run: rays at 10, 10.75 and
            // 11.5 give an angle of 10.75 and a width of 2.25.
            run = {landing, run.angle + RAY_SPACING / 2, run.width + RAY_SPACING};
        } else {
            offer(std::exchange(run, {landing, ray->angle, RAY_SPACING}));
        }
    }
    // The last run has no different ray after it to close it, so it is offered here. The result is
    // thus never empty.
    offer(run);
    return openings;
}

Landing Fan::follow(const Ray& ray, const CellSet& occupied) const {
    for (std::size_t i = ray.firstPass; i < ray.endPass; ++i) {
        const Pass& pass = passes[i];
        // A spot that is free on this board is flown past, even if a bubble was there during
        // tracing. The first occupied one settles the landing.
        if (!occupied.has(pass.spot)) continue;
        if (sight.whirlpools.has(pass.spot)) return {Landing::Kind::Swallowed, pass.spot};
        return landBeside(pass, occupied);
    }
    return ray.atCeiling ? landAtCeiling(*ray.atCeiling, occupied) : Landing{};
}

// The bubble rests in the free neighbour closest to the point of contact. If all are taken or
// outside the window, a default Landing comes back.
Landing Fan::landBeside(const Pass& hit, const CellSet& occupied) const {
    Landing nearest;
    double nearestGap = std::numeric_limits<double>::infinity();
    for (const int step : CellSet::NEIGHBOUR_STEPS) {
        const Spot spot = hit.spot + step;
        if (!sight.window.getCells().has(spot) || occupied.has(spot)) continue;
        if (const double gap = sight.window.getSquaredGap(spot, hit.probe); gap < nearestGap) {
            nearestGap = gap;
            nearest = {Landing::Kind::Rests, spot};
        }
    }
    return nearest;
}

Landing Fan::landAtCeiling(Vec2 point, const CellSet& occupied) const {
    Landing first;
    sight.window.forEachWithinReach(point, sight.ceilingCells - occupied, [&](Spot spot) {
        if (first == Landing{}) first = {Landing::Kind::Rests, spot};
    });
    return first;
}

}  // namespace hexwick::sim
