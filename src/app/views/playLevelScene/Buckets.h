// The five buckets at the foot of the drop field: the walls and dividers that lead into them, their points
// and their splashes. Owned by the drop field.
#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace hexwick {

class PhysicsWorld;
class ScoreBase;

class Buckets final : public Node {
public:
    explicit Buckets(PhysicsWorld& world);

    /// If a bubble centred on `point` is in a bucket: scores it, splashes, and answers true.
    bool tryCatch(Vec2 point, ScoreBase& score);

private:
    void waterAnimation(std::size_t index);

    std::array<Handle<Node>, 5> splashes;
};

}  // namespace hexwick
