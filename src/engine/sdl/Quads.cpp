/*
 * Turns a batch's corners into SDL vertices in pixels, then draws them as indexed triangles.
 * assign must come before draw, which uses the blend, clip and vertices it left.
 */
#include "engine/sdl/Quads.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace hexwick {
namespace {

constexpr std::size_t CORNERS_PER_QUAD = 4;
constexpr int TRIANGLES_OF_QUAD[] = {0, 1, 2, 0, 2, 3};
constexpr std::size_t INDICES_PER_QUAD = std::size(TRIANGLES_OF_QUAD);

SDL_Vertex toSdl(const Vertex& vertex, const Transform& toPixels) {
    const Vec2 pixel = toPixels({vertex.x, vertex.y});
    // SDL drops a whole batch for one texture coordinate that is out of range.
    return {{static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
            {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
            {std::clamp(vertex.u, 0.0F, 1.0F), std::clamp(vertex.v, 0.0F, 1.0F)}};
}

int toWhole(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

SDL_Rect toSdl(const Rect& pixels) {
    const int x = toWhole(pixels.x);
    const int y = toWhole(pixels.y);
    // Rounds the edges, not the size, so that neighbouring clips meet without a gap: from 0.4 to
    // 10.6 is 11 wide, though 10.2 alone would round to 10.
    return {x, y, toWhole(pixels.right()) - x, toWhole(pixels.top()) - y};
}

}  // namespace

void Quads::assign(const Batch& batch, const Transform& toPixels) {
    blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    clip = toSdl(toPixels.bound(batch.clip));
    vertices.clear();
    for (const Vertex& vertex : batch.vertices) vertices.push_back(toSdl(vertex, toPixels));
    // Indices depend only on a quad's position, so they are kept and only added to. Quad 3 gets
    // 12, 13, 14, 12, 14, 15.
    for (auto quad = indices.size() / INDICES_PER_QUAD; quad < vertices.size() / CORNERS_PER_QUAD; ++quad) {
        for (const int corner : TRIANGLES_OF_QUAD)
            indices.push_back(static_cast<int>(quad * CORNERS_PER_QUAD) + corner);
    }
}

void Quads::draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
    // SDL takes the blend mode from the texture, or from the renderer when there is none.
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_RenderSetClipRect(renderer, &clip);
    // The count follows the vertices, since a larger batch may have left more indices: 8 vertices
    // use 12.
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(vertices.size() / CORNERS_PER_QUAD * INDICES_PER_QUAD));
}

}  // namespace hexwick
