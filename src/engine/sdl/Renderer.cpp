/*
 * Turns the engine's draw list into SDL calls. draw fills the back buffer, which readPixels can
 * copy until present shows it.
 */
#include "engine/sdl/Renderer.h"

#include "engine/Engine.h"
#include "engine/render/Letterbox.h"
#include "engine/sdl/Video.h"

namespace hexwick {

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
    // Must precede the loop below, where find gives null for a texture with no copy in this
    // renderer.
    textures.uploadNew(list.getBatches());
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Black stays visible wherever no batch draws, such as the bars beside the screen.
    SDL_RenderClear(renderer.get());
    // Worked out for each frame, so a change of the output's size takes effect at the next one.
    const Transform toPixels = letterbox(engine.device().screen, getPixelSize());
    for (const Batch& batch : list.getBatches()) {
        quads.assign(batch, toPixels);
        quads.draw(renderer.get(), batch.texture ? textures.find(*batch.texture) : nullptr);
    }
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

}  // namespace hexwick
