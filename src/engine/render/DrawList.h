// One frame of drawing, as batches of textured quads that a renderer plays in order. What is off screen
// is left out, and a quad joins an earlier batch of its texture when nothing between them overlaps it.
// Keep one list from frame to frame: it reuses its memory.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace hexwick {

struct Vertex {
    float x, y;  ///< Screen points, y up.
    Color color;
    float u, v;  ///< From 0 to 1 across the texture, v down.
};

struct Batch {
    const Texture* texture = nullptr;  ///< None for plain colour.
    Blend blend = Blend::Normal;
    Rect clip;
    std::vector<Vertex> vertices;  ///< Four to a quad, going round it.

    std::vector<Rect> quadBounds;
    Rect bounds;
};

class DrawList {
public:
    /// Empties the list for a new frame.
    void reset(Size screen);

    void draw(const Transform& toWorld, const Rect& area, const SpriteFrame& frame, Color tint,
              Blend blend = Blend::Normal);
    void fill(const Transform& toWorld, const Rect& area, Color color);

    Rect getClip() const { return clip; }
    void setClip(const Rect& value) { clip = value; }

    /// Valid until the next step, which may free the textures.
    std::span<const Batch> getBatches() const { return {batches.data(), used}; }

private:
    void addQuad(const Transform& toWorld, const Rect& area, const Texture* texture, const Rect& uv,
                 Color color, Blend blend);
    Batch& batchFor(const Texture* texture, Blend blend, const Rect& quad);

    std::vector<Batch> batches;
    std::size_t used = 0;
    Rect clip;
};

}  // namespace hexwick
