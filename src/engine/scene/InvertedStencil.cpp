/*
 * Covers a layer with colour except for a hole: the constructor prepares a masked texture, and
 * draw places it where the child node stands and fills the rest.
 */
#include "engine/scene/InvertedStencil.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCache.h"

namespace hexwick {

InvertedStencil::InvertedStencil(Color color, Size size, std::string_view stencilName, double alphaThreshold)
    : ColorLayer(color, size), stencil(add({.at = size.center()})) {
    // Keeps the masked picture inside the layer when the hole is moved or scaled over an edge.
    setClipping(true);
    const SpriteFrame shape = engine().frames().get(stencilName);
    if (!shape.texture) return;

    // A texture of its own, since the picture's is shared and must not get the mask. It is only as
    // large as the region, so the frame below starts at its origin.
    auto texture = std::make_shared<Texture>();
    texture->path = shape.texture->path;
    texture->pixels = shape.region.size();
    texture->mask = {shape.region, alphaThreshold};
    mask = {std::move(texture), {{}, shape.region.size()}};
    stencil.setSize(shape.getSize());
}

// The inverted picture, and four plain rectangles around it.
void InvertedStencil::draw(DrawList& list, const Transform& toWorld, Color tint) const {
    // In the layer's space. A 20 by 20 hole centred in 100 by 100 spans 40 to 60: full-width
    // strips of height 40 go below and above, and pieces 40 wide and 20 high on either side.
    const Rect hole = stencil.getTransform().bound({{}, stencil.getSize()});
    const auto [width, height] = getSize();
    list.draw(toWorld, hole, mask, tint);
    list.fill(toWorld, {0, 0, width, hole.y}, tint);
    list.fill(toWorld, {0, hole.top(), width, height - hole.top()}, tint);
    list.fill(toWorld, {0, hole.y, hole.x, hole.height}, tint);
    list.fill(toWorld, {hole.right(), hole.y, width - hole.right(), hole.height}, tint);
}

}  // namespace hexwick
