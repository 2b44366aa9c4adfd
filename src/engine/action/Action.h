// Timed actions: values that compose, and that a node runs.
//
//     run(sequence(wait(0.3), sineOut(moveTo(0.5, point)), call(onArrival)));
//
// An action reads its start state when it first runs, and can be copied and run any number of times.
// Times are seconds, and always come first.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace hexwick {

class Node;
struct RunningAction;

using Callback = std::function<void()>;

class Action {
public:
    /// One call of a running action.
    struct Tick {
        Node& node;
        const RunningAction& run;
        double time;  ///< Since this action began. An easing may take it beyond either end.
        bool isLast;
    };
    using Body = std::function<void(const Tick&)>;

    /// `body` keeps its progress in its own captures, so that a copy made before it runs starts afresh.
    Action(double duration, Body body) : duration(duration > 0 ? duration : 0), body(std::move(body)) {}

    double getDuration() const { return duration; }

    /// Brings the action to `time`, or to its end when that has come or `mustEnd`. True at the end.
    bool advance(Node& node, const RunningAction& run, double time, bool mustEnd = false);

    /// Passes a tick on as it stands, also beyond the end.
    void play(const Tick& tick) { body(tick); }

private:
    double duration;
    Body body;
};

/// Names an action that a node has been told to run. Harmless when empty or when the action is over.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<RunningAction> action) : action(std::move(action)) {}

    void stop() const;
    bool isRunning() const;

private:
    std::weak_ptr<RunningAction> action;
};

// Moves and turns on one node add up; scales and fades overwrite each other.
Action moveBy(double seconds, Vec2 offset);
Action moveTo(double seconds, Vec2 position);
Action rotateBy(double seconds, double degrees);
Action rotateTo(double seconds, double degrees);  ///< The short way round.
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double scaleX, double scaleY);
Action scaleBy(double seconds, double factor);
Action fadeTo(double seconds, double opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);

/// Calls `apply` every step with the progress from 0 to 1.
Action tween(double seconds, std::function<void(Node&, double progress)> apply);

Action wait(double seconds);
Action call(Callback callback);  ///< An empty callback is skipped.
Action show();
Action hide();
Action removeSelf();

/// One after another; time left over from one goes to the next.
Action sequence(std::vector<Action> actions);
/// All at once, for as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(int times, Action action);
Action repeatForever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

/// Runs `action` at the pace of `curve`, which maps 0 to 0 and 1 to 1.
Action eased(Action action, double (*curve)(double));
Action sineIn(Action action);
Action sineOut(Action action);
Action sineInOut(Action action);
Action elasticOut(Action action);

}  // namespace hexwick
