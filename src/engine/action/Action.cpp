// How actions combine, and their easings. What they do to a node is in NodeActions.cpp.
#include "engine/action/Action.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/action/Scheduler.h"

namespace hexwick {
namespace {

using Tick = Action::Tick;

/// Sums of sixtieths fall just short of the decimals that they stand for.
constexpr double TIME_TOLERANCE = 1e-7;
// As a duration it is never reached, so such an action ends only when told to. As a count of
// rounds it stays the same when 1 is taken off.
constexpr double FOREVER = std::numeric_limits<double>::infinity();
constexpr double ELASTIC_PERIOD = 0.3;
constexpr double PI = std::numbers::pi;

/// Plays `rounds` fresh copies of an action in a row.
class Repetition {
public:
    Repetition(double rounds, Action action) : roundsLeft(rounds), model(std::move(action)) {}

    // One tick may finish several rounds. With rounds of 0.1 s and a tick at 0.25, two rounds end,
    // `roundStart` becomes 0.2 and the third round gets 0.05. A last tick makes all the rounds
    // that are left end in turn.
    void operator()(const Tick& tick) {
        while (roundsLeft > 0 && !tick.run.isOver()) {
            // Running an action changes what its body has captured, so `model` itself is never
            // run, only copied.
            if (!round) round = model;
            if (!round->advance(tick.node, tick.run, tick.time - roundStart, tick.isLast)) return;
            round.reset();
            roundStart += model.getDuration();
            roundsLeft -= 1;
            // Endless rounds that take no time would never let the step end: they get one a step.
            if (roundsLeft == FOREVER && model.getDuration() == 0) return;
        }
    }

private:
    double roundsLeft;
    Action model;
    std::optional<Action> round;
    double roundStart = 0;
};

}  // namespace

// At the end the body gets exactly `duration`, however late the tick: 0.52 becomes 0.5 for an
// action of 0.5 s. Callers keep the surplus by counting from their own start times. A time below
// 0, which an easing can give, becomes 0.
bool Action::advance(Node& node, const RunningAction& run, double time, bool mustEnd) {
    const bool ends = mustEnd || time >= duration - TIME_TOLERANCE;
    body({node, run, ends ? duration : std::max(time, 0.0), ends});
    return ends;
}

Action wait(double seconds) {
    return {seconds, [](const Tick&) {}};
}

Action call(Callback callback) {
    return {0, [callback = std::move(callback)](const Tick&) {
                if (callback) callback();
            }};
}

// With `wait(0.3)` first, a tick at 0.35 ends the wait, sets `start` to 0.3 and gives the next
// action 0.05. Actions of no length therefore run in the same tick as the end of the one before.
Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.getDuration();
    return {duration,
            [actions = std::move(actions), next = std::size_t{0}, start = 0.0](const Tick& tick) mutable {
                // An action may stop this very run or do away with its node, and then the rest
                // must not play.
                for (; next < actions.size() && !tick.run.isOver(); ++next) {
                    if (!actions[next].advance(tick.node, tick.run, tick.time - start, tick.isLast)) return;
                    start += actions[next].getDuration();
                }
            }};
}

Action spawn(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.getDuration());
    return {duration, [actions = std::move(actions), duration](const Tick& tick) mutable {
                for (auto action = actions.begin(); action != actions.end() && !tick.run.isOver();) {
                    // The longest ones follow an easing past its end and back; the others end when due.
                    if (action->getDuration() == duration) {
                        (action++)->play(tick);
                    } else if (action->advance(tick.node, tick.run, tick.time, tick.isLast)) {
                        // An action that has ended is taken out, so that later ticks do not play
                        // its end again.
                        action = actions.erase(action);
                    } else {
                        ++action;
                    }
                }
            }};
}

// With `times` at 0 or below the duration is 0 and no round is played.
Action repeat(int times, Action action) {
    const double duration = times * action.getDuration();
    return {duration, Repetition(times, std::move(action))};
}

Action repeatForever(Action action) {
    return {FOREVER, Repetition(FOREVER, std::move(action))};
}

// Uses `play` and not `advance`, which would cut the time off at the end. The last tick skips the
// curve, so the action ends exactly even if the curve only comes close to 1.
Action eased(Action action, double (*curve)(double)) {
    const double duration = action.getDuration();
    return {duration, [action = std::move(action), curve, duration](const Tick& tick) mutable {
                const double time = tick.isLast ? duration : curve(tick.time / duration) * duration;
                action.play({tick.node, tick.run, time, tick.isLast});
            }};
}

Action sineIn(Action action) {
    return eased(std::move(action), [](double t) { return 1 - std::cos(t * PI / 2); });
}

Action sineOut(Action action) {
    return eased(std::move(action), [](double t) { return std::sin(t * PI / 2); });
}

Action sineInOut(Action action) {
    return eased(std::move(action), [](double t) { return (1 - std::cos(t * PI)) / 2; });
}

// Swings about the end with a fading reach: at t = 0.15 the value is about 1.35, well past it. At
// t = 1 it is about 1.0005, which `eased` replaces with the exact end.
Action elasticOut(Action action) {
    return eased(std::move(action),
                 [](double t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * PI / ELASTIC_PERIOD); });
}

}  // namespace hexwick
