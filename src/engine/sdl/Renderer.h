// Draws an engine's frames into a window, batch by batch. A Window or a Camera owns it.
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/Quads.h"
#include "engine/sdl/TextureUploader.h"

namespace hexwick {

class Engine;

class Renderer {
public:
    Renderer(SDL_Window& window, Uint32 flags);

    /// On a dense display there are more of these than the window has units.
    Size getPixelSize() const;

    /// Throws FileError for a picture that cannot be decoded.
    void draw(const Engine& engine);

    /// Shows what was drawn.
    void present();

    /// What was drawn and has not been shown yet.
    Picture readPixels() const;

private:
    std::shared_ptr<SDL_Renderer> renderer;
    TextureUploader textures;
    DrawList list;
    Quads quads;
};

}  // namespace hexwick
