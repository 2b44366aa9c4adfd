/*
 * Fills the node's whole size with the tint that drawTree works out from the colour and opacity
 * set here.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/DrawList.h"

namespace hexwick {

ColorLayer::ColorLayer(Color color, Size size) : Node(size) {
    setAnchor(Anchor::BOTTOM_LEFT);
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld, Color tint) const {
    list.fill(toWorld, {{}, getSize()}, tint);
}

}  // namespace hexwick
