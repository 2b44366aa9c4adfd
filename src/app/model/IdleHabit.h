// Something that a creature does now and then while nothing else happens to it: a blink, a puff, a wobble.
// A member of the creature.
#pragma once

#include "engine/scene/Node.h"

namespace hexwick {

class IdleHabit {
public:
    /// `node` runs `habit` after every pause, which is drawn in whole seconds.
    IdleHabit(Node& node, Action habit, int leastPause = 5, int mostPause = 20);

    /// Begins a new pause, in place of whatever was pending.
    void start();
    void stop() const { normalAction.stop(); }

private:
    Handle<Node> node;
    Action habit;
    int leastPause;
    int mostPause;
    ActionHandle normalAction;
};

}  // namespace hexwick
