/*
 * Keeps the lists of running actions and frame callbacks and moves them on once a step. Stopping
 * an action only marks it: the loops skip what is over, and `releaseRemoved` takes it off the
 * list. That must not happen inside either loop, as both count on the list not getting shorter.
 */
#include "engine/action/Scheduler.h"

#include <utility>

#include "engine/scene/Node.h"

namespace hexwick {
namespace {

bool isTimePassingFor(const Node& node) {
    return node.isRunning() && !node.isPaused();
}

}  // namespace

// Raising the node's generation ends all its earlier actions at once, without a search through the
// list.
bool RunningAction::isOver() const {
    return isStopped || !node || node->getActionGeneration() != generation;
}

void ActionHandle::stop() const {
    if (const auto run = action.lock()) run->isStopped = true;
}

bool ActionHandle::isRunning() const {
    const auto run = action.lock();
    return run && !run->isOver();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Each run has its own allocation, so the reference held by `runActions` survives when an action
// starts another and the vector grows.
ActionHandle Scheduler::start(Node& node, Action action) {
    return ActionHandle(actions.emplace_back(
        std::make_shared<RunningAction>(RunningAction{node, std::move(action), node.getActionGeneration()})));
}

void Scheduler::addFrameCallback(Node& node) {
    frameCallbacks.emplace_back(node);
}

void Scheduler::releaseLater(std::unique_ptr<Node> node) {
    removed.push_back(std::move(node));
}

// Both loops go by index, since a callback may lengthen the list.
void Scheduler::runActions(double dt) {
    for (std::size_t i = 0, count = actions.size(); i < count; ++i) {
        RunningAction& run = *actions[i];
        // `elapsed` stands still for a paused node, so its action later goes on from where it was.
        if (run.isOver() || !isTimePassingFor(*run.node)) continue;
        run.elapsed += dt;
        if (run.action.advance(*run.node, run, run.elapsed)) run.isStopped = true;
    }
}

void Scheduler::runFrameCallbacks(double dt) {
    for (std::size_t i = 0, count = frameCallbacks.size(); i < count; ++i) {
        Node* node = frameCallbacks[i];
        if (node && node->isUpdating() && isTimePassingFor(*node)) node->onFrameUpdate(dt);
    }
}

void Scheduler::releaseRemoved() {
    std::erase_if(actions, [](const auto& run) { return run->isOver(); });
    std::erase_if(frameCallbacks, [](const Handle<Node>& node) { return !node; });
    // A destructor may remove further nodes.
    while (!removed.empty()) std::exchange(removed, {});
}

}  // namespace hexwick
