/*
 * Plays one shot out on a copy of the position, with sets of cells in place of the real board. The
 * public constructor finds what bursts, and strike, take and uncover pass the effects on to each
 * other until nothing more goes off; what hangs loose falls after that. They all change the shared
 * `after` and the counters, so their order matters, while the Sight stays as it was seen.
 */
#include "sim/players/Forecast.h"

namespace hexwick::sim {

Forecast::Forecast(const Sight& sight, const Position& before, const Ball& ball, Spot spot)
    : Forecast(sight, before) {
    const CellSet shot = CellSet::of(spot);
    // Taken before the shot counts as occupied, so that it isn't its own neighbour.
    const CellSet beside = shot.spread() & after.occupied;
    after.occupied |= shot;
    if (!ball.item) poisonings = (beside & sight.poison).count();

    const CellSet struck = findBurst(ball, shot) | (beside & (sight.electric | sight.puffers));
    keepsCombo = !struck.isEmpty();
    if (keepsCombo) strike(struck);
    // Comes after strike, which marks the bosses it hurts as startled, so that one shot hurts a
    // boss at most once.
    touchBosses(ball, shot);
    if (ball.item) take(shot);
    if (!removed.isEmpty()) dropLoose();
    uncover(beside);
    feedsStarfish = after.occupied.has(spot) && beside.meets(sight.starfish);
    for (CellSet& color : after.colors) color -= removed | sight.chameleons;
}

Forecast Forecast::ofWhirlpool(const Sight& sight, const Position& before, Spot spot) {
    Forecast forecast(sight, before);
    forecast.take(CellSet::of(spot));
    forecast.dropLoose();
    return forecast;
}

CellSet Forecast::findGroup(BubbleTypeCode color, const CellSet& shot) const {
    return shot.flood(after.getColor(color) - after.frozen);
}

CellSet Forecast::findBurst(const Ball& ball, const CellSet& shot) {
    if (!ball.item) {
        after.getColor(ball.color) |= shot;
        const CellSet group = findGroup(ball.color, shot);
        const int size = group.count();
        if (size == MIN_GROUP - 1) pair = group;
        return size >= MIN_GROUP ? group : CellSet{};
    }
    if (ball.item != ItemType::BAIDA) return shot.spread() & after.occupied;
    CellSet groups;
    for (const BubbleTypeCode color : Level::NORMALBUBBLE) {
        if (const CellSet group = findGroup(color, shot); group.count() >= MIN_GROUP) groups |= group;
    }
    return groups;
}

/// The bubbles at the same height on the screen.
CellSet Forecast::findLane(Spot electric) const {
    // Measured on the screen, since the rows of a turned board aren't level there.
    const Transform toScreen = sight.foresee(0);
    const auto heightOf = [&](Spot spot) { return toScreen(sight.window.getCenter(spot)).y; };
    CellSet lane;
    after.occupied.forEach([&](Spot spot) {
        if (std::abs(heightOf(spot) - heightOf(electric)) <= BUBBLE_LENGTH) lane.add(spot);
    });
    return lane;
}

void Forecast::touchBosses(const Ball& ball, const CellSet& shot) {
    for (const SeenBoss& boss : sight.bosses) {
        if (!shot.spread().meets(boss.cells) || after.startled.meets(boss.cells)) continue;
        if (ball.item || ball.color == boss.color) {
            hurt(boss);
            take(shot);
        }
        after.startled |= boss.cells;
    }
}

void Forecast::hurt(const SeenBoss& boss) {
    ++bossHits;
    keepsCombo = true;
    // Marked before the take below, which may set off an electric bubble whose strike reaches this
    // boss again.
    after.startled |= boss.cells;
    if (boss.health == 1) take(boss.cells.spread());
}

/// A burst or a blast reaches these cells. Shells and ice shield theirs, and the hub stands anything.
void Forecast::strike(CellSet cells) {
    for (const SeenBoss& boss : sight.bosses) {
        if (cells.meets(boss.cells) && !after.startled.meets(boss.cells)) hurt(boss);
        // The blast itself doesn't take a boss's cells; hurt does that when one point of health is
        // left.
        cells -= boss.cells;
    }
    // A shielded bubble loses its cover and stays. One with both a shell and ice loses both, and
    // counts once.
    const CellSet shielded = cells & (after.shells | after.frozen);
    coversTaken += shielded.count();
    after.shells -= shielded;
    after.frozen -= shielded;
    take(cells - shielded);
    uncover(cells.spread());
}

/// They leave the board in any way, which sets off the electric bubbles and pufferfish among them.
void Forecast::take(const CellSet& cells) {
    const CellSet leaving = (cells & after.occupied) - sight.hub;
    // Off the board before the chain reactions below, so that two electric bubbles in each other's
    // lane go off once each and the recursion ends.
    after.occupied -= leaving;
    removed |= leaving;
    (leaving & sight.puffers).forEach([this](Spot spot) { take(CellSet::of(spot).spread()); });
    (leaving & sight.electric).forEach([this](Spot spot) { strike(findLane(spot)); });
    if (leaving.meets(sight.animals)) take((leaving & sight.animals).flood(sight.animals));
}

void Forecast::uncover(const CellSet& cells) {
    const CellSet covered = cells & after.occupied & (after.clouds | after.frozen);
    coversTaken += covered.count();
    after.clouds -= covered;
    after.frozen -= covered;
}

void Forecast::dropLoose() {
    // Whatever no occupied root reaches through occupied cells falls.
    take(after.occupied - (sight.roots & after.occupied).flood(after.occupied));
}

}  // namespace hexwick::sim
