// Runs every node's actions and per-frame callback, each kind in the order in which they were started,
// and keeps removed nodes in memory until the step is over. Owned by the Engine; used through Node.
#pragma once

#include <memory>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Handle.h"

namespace hexwick {

struct RunningAction {
    Handle<Node> node;
    Action action;
    unsigned generation = 0;  ///< The node's at the start; `stopAllActions` begins a new one.
    double elapsed = 0;
    bool isStopped = false;

    bool isOver() const;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    ActionHandle start(Node& node, Action action);
    void addFrameCallback(Node& node);
    void releaseLater(std::unique_ptr<Node> node);

    /// What is started while these run waits for the next step.
    void runActions(double dt);
    void runFrameCallbacks(double dt);

    void releaseRemoved();

private:
    std::vector<std::shared_ptr<RunningAction>> actions;
    std::vector<Handle<Node>> frameCallbacks;
    std::vector<std::unique_ptr<Node>> removed;
};

}  // namespace hexwick
