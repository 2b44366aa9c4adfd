// A picture's pixels as SDL takes them, for whatever SDL draws from memory: a picture being written, or the
// window's icon.
#pragma once

#include <SDL.h>

#include "engine/sdl/Owned.h"
#include "engine/sdl/Picture.h"

namespace hexwick {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Shares the picture's own pixels, for as long as the picture lives.
Surface lend(const Picture& picture);

}  // namespace hexwick
