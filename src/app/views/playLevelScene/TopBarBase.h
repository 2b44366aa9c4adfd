// The plank across the top of a play screen, with its pause button. A child of the scene, at its origin.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace hexwick {

class TopBarBase : public Node {
protected:
    explicit TopBarBase(Callback onPause);

    /// A hollow in the plank, for numbers to stand in.
    void addWell(const std::string& key, double x);

    /// The screen point `depth` below the top edge.
    static Vec2 fromTop(double x, double depth);
};

}  // namespace hexwick
