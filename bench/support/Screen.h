// The game's renderer on a window that needs no display and waits for none, at one pixel a point. The game
// and its baseline draw on the same one.
#pragma once

#include "engine/sdl/Renderer.h"
#include "engine/sdl/Video.h"

namespace hexwick::bench {

class Screen {
public:
    Screen();

    /// Draws the frame of the thread's engine, to the last pixel.
    void show();

    /// Waits until all that was drawn has reached the pixels.
    void finish() const;

    Picture readPixels() const { return renderer.readPixels(); }
    SDL_Renderer& getSdlRenderer() const { return *SDL_GetRenderer(&window); }

private:
    Video video;
    SDL_Window& window;
    Renderer renderer;
};

}  // namespace hexwick::bench
