// A picture stretched to the node's size with its corners kept as they are.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace hexwick {

class NineSlice : public Node {
public:
    /// `center` is the part that stretches, in points from the picture's top left.
    NineSlice(std::string_view name, const Rect& center, Size size);

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) const override;

private:
    SpriteFrame frame;
    Rect center;
};

}  // namespace hexwick
