// A rectangle of one colour, placed by its lower left corner.
#pragma once

#include "engine/scene/Node.h"

namespace hexwick {

class ColorLayer : public Node {
public:
    /// The colour's alpha becomes the node's opacity.
    ColorLayer(Color color, Size size);

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) const override;
};

}  // namespace hexwick
