/*
 * Chains pause and habit without end: each round finishes by starting the next, with a newly drawn
 * pause.
 */
#include "app/model/IdleHabit.h"

#include "engine/Engine.h"

namespace hexwick {

IdleHabit::IdleHabit(Node& node, Action habit, int leastPause, int mostPause)
    : node(node), habit(std::move(habit)), leastPause(leastPause), mostPause(mostPause) {}

void IdleHabit::start() {
    // Without this, a second call would leave two chains running side by side.
    stop();
    const int pause = engine().random().between(leastPause, mostPause);
    normalAction = node->run(sequence(wait(pause), habit, call([this] { start(); })));
}

}  // namespace hexwick
