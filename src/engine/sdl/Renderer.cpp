#include "engine/sdl/Renderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Letterbox.h"
#include "engine/sdl/Video.h"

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

}  // namespace

Renderer::Renderer(SDL_Window& window, Uint32 flags)
    : renderer(require(SDL_CreateRenderer(&window, -1, flags), "start drawing"), SDL_DestroyRenderer),
      textures(renderer) {}

Size Renderer::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {width, height};
}

void Renderer::draw(const Engine& engine) {
    engine.draw(list);
    textures.uploadNew(list.getBatches());
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    const Transform toPixels = letterbox(engine.device().screen, getPixelSize());
    for (const Batch& batch : list.getBatches()) drawBatch(batch, toPixels);
}

void Renderer::present() {
    SDL_RenderPresent(renderer.get());
}

Picture Renderer::readPixels() const {
    Picture picture(getPixelSize());
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.getPixels(),
                         picture.getWidth() * int{sizeof(Color)});
    return picture;
}

void Renderer::drawBatch(const Batch& batch, const Transform& toPixels) {
    SDL_Texture* texture = batch.texture ? textures.find(*batch.texture) : nullptr;
    const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer.get(), blend);
    clipTo(toPixels.bound(batch.clip));

    vertices.clear();
    for (const Vertex& vertex : batch.vertices) vertices.push_back(toSdl(vertex, toPixels));
    const std::size_t quads = vertices.size() / CORNERS_PER_QUAD;
    growIndices(quads);
    SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(quads * INDICES_PER_QUAD));
}

void Renderer::clipTo(const Rect& pixels) {
    const int x = toWhole(pixels.x);
    const int y = toWhole(pixels.y);
    const SDL_Rect clip{x, y, toWhole(pixels.right()) - x, toWhole(pixels.top()) - y};
    SDL_RenderSetClipRect(renderer.get(), &clip);
}

void Renderer::growIndices(std::size_t quads) {
    for (std::size_t quad = indices.size() / INDICES_PER_QUAD; quad < quads; ++quad) {
        for (const int corner : TRIANGLES_OF_QUAD)
            indices.push_back(static_cast<int>(quad * CORNERS_PER_QUAD) + corner);
    }
}

}  // namespace hexwick
