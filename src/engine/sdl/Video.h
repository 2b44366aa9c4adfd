// SDL's video system with one window in it, for as long as this object lives. A Window or a Camera owns it.
#pragma once

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/core/Geometry.h"
#include "engine/sdl/Owned.h"

namespace hexwick {

/// Passes on what SDL made, or throws with its reason for making nothing.
template <class T>
T* require(T* made, const char* task) {
    if (!made) throw std::runtime_error(std::string("cannot ") + task + ": " + SDL_GetError());
    return made;
}

class Video {
public:
    /// Starts the first that works of `drivers`, a list with commas. Throws SetupError.
    explicit Video(const std::string& drivers);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();

    /// For a window that nobody sees, and whose events nobody reads.
    static Video offscreen();

    SDL_Window& openWindow(const char* title, Size size, Uint32 flags);

private:
    Owned<SDL_Window, SDL_DestroyWindow> window;
};

}  // namespace hexwick
