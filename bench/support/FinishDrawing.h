// SDL and the driver only queue what they are asked to draw. Reading one pixel back makes them do it.
#pragma once

#include <SDL.h>

namespace hexwick::bench {

inline void finishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace hexwick::bench
