// A colour layer with a hole in the shape of a picture. The hole is a node, to move and scale.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"

namespace hexwick {

class InvertedStencil : public ColorLayer {
public:
    /// The hole lies where the alpha of the picture `stencilName` is at least `alphaThreshold` (0 to 1).
    InvertedStencil(Color color, Size size, std::string_view stencilName, double alphaThreshold);

    /// Starts at the layer's centre. It must stay upright.
    Node& getStencil() { return stencil; }

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) const override;

private:
    Node& stencil;
    SpriteFrame mask;
};

}  // namespace hexwick
