/*
 * Sorts quads into batches that keep the look of painting them in order. Both `draw` and `fill`
 * end in addQuad, which drops what cannot be seen and asks batchFor for a batch with the same
 * texture, blend and clip. Only the first `used` batches belong to the current frame; the rest are
 * spare memory from earlier ones.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace hexwick {
namespace {

// Limits on the search for an earlier batch, which must cost less than the draw call that it saves.
constexpr std::size_t BATCHES_TO_LOOK_BACK = 6;
constexpr std::size_t QUADS_TO_COMPARE = 96;

// Rectangles that merely share an edge do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

// May say yes wrongly but not no: past 96 quads it trusts the batch's outer bounds, which costs at
// most an extra batch.
bool mayCover(const Batch& batch, const Rect& quad) {
    if (!overlap(batch.bounds, quad)) return false;
    return batch.quadBounds.size() > QUADS_TO_COMPARE ||
           std::ranges::any_of(batch.quadBounds, [&](const Rect& other) { return overlap(other, quad); });
}

}  // namespace

void DrawList::reset(Size screen) {
    used = 0;
    clip = {{}, screen};
}

void DrawList::draw(const Transform& toWorld, const Rect& area, const SpriteFrame& frame, Color tint,
                    Blend blend) {
    if (!frame.texture) return;
    const Size whole = frame.texture->pixels;
    // A region at x 64, 32 wide, in a texture 128 wide gives u 0.5 and width 0.25.
    const Rect uv{frame.region.x / whole.width, frame.region.y / whole.height,
                  frame.region.width / whole.width, frame.region.height / whole.height};
    addQuad(toWorld, area, frame.texture.get(), uv, tint, blend);
}

void DrawList::fill(const Transform& toWorld, const Rect& area, Color color) {
    addQuad(toWorld, area, nullptr, {}, color, Blend::Normal);
}

void DrawList::addQuad(const Transform& toWorld, const Rect& area, const Texture* texture, const Rect& uv,
                       Color color, Blend blend) {
    if (color.a == 0) return;
    const Rect bounds = toWorld.bound(area);
    // Tested before batchFor, so that a dropped quad does not open an empty batch.
    if (area.isEmpty() || bounds.isEmpty() || clip.isEmpty() || !overlap(bounds, clip)) return;

    Batch& batch = batchFor(texture, blend, bounds);
    batch.quadBounds.push_back(bounds);
    batch.bounds = batch.bounds.unitedWith(bounds);
    const auto corner = [&](Vec2 local, double u, double v) {
        const Vec2 world = toWorld(local);
        batch.vertices.push_back({static_cast<float>(world.x), static_cast<float>(world.y), color,
                                  static_cast<float>(u), static_cast<float>(v)});
    };
    // World y runs up and v runs down, so the area's top takes the smaller v.
    corner({area.x, area.top()}, uv.x, uv.y);
    corner({area.right(), area.top()}, uv.right(), uv.y);
    corner({area.right(), area.y}, uv.right(), uv.top());
    corner({area.x, area.y}, uv.x, uv.top());
}

Batch& DrawList::batchFor(const Texture* texture, Blend blend, const Rect& quad) {
    // Newest first. With batches A and then B, a quad that matches A joins it only if it is clear
    // of B, for it will be painted before B. The match is tested before the overlap because quads
    // within a batch keep their order.
    for (std::size_t back = 1; back <= std::min(used, BATCHES_TO_LOOK_BACK); ++back) {
        Batch& batch = batches[used - back];
        if (batch.texture == texture && batch.blend == blend && batch.clip == clip) return batch;
        if (mayCover(batch, quad)) break;
    }
    if (used == batches.size()) batches.emplace_back();
    // The reference holds until the vector next grows. Clearing the old vectors keeps their
    // capacity.
    Batch& batch = batches[used++];
    batch.texture = texture;
    batch.blend = blend;
    batch.clip = clip;
    batch.vertices.clear();
    batch.quadBounds.clear();
    batch.bounds = {};
    return batch;
}

}  // namespace hexwick
