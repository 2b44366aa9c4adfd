/*
 * Replays a frame's batches through bare SDL. prepare() loads the textures and converts the
 * vertices, and draw() then only issues the calls, so timing draw() alone leaves the preparation
 * out.
 */
#include "bench/support/BareDrawing.h"

#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/sdl/Video.h"

namespace hexwick::bench {

SDL_Texture* BareDrawing::load(const std::string& path) {
    // A new path gets an empty entry here, which is filled below; later calls find the texture.
    auto& texture = textures[path];
    if (!texture) {
        texture.reset(require(IMG_LoadTexture(renderer, path.c_str()), "load a picture"));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture.get();
}

void BareDrawing::prepare(const DrawList& list) {
    calls.clear();
    for (const Batch& batch : list.getBatches()) {
        calls.push_back({batch.texture ? load(batch.texture->path) : nullptr});
        calls.back().quads.assign(batch, letterbox(screenSize(), screenSize()));
    }
}

void BareDrawing::draw() const {
    // A clip left by the game's drawing on the shared renderer would cut these quads.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    for (const Call& call : calls) call.quads.draw(renderer, call.texture);
}

}  // namespace hexwick::bench
