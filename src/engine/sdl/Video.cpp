#include "engine/sdl/Video.h"

#include <malloc.h>

#include "engine/core/Environment.h"

namespace hexwick {
namespace {

/// Left alone, the allocator learns from the first freed picture to keep blocks of that size, in a pool for
/// each decoding thread, and the game grows by memory that it does not use.
void returnLargeBlocksToSystem() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 512 * 1024;
    constexpr int SPARE_HEAP =
        8 * 1024 * 1024;  // A frame's worth, which would otherwise come and go each frame.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, SPARE_HEAP);
#endif
}

}  // namespace

Video::Video(const std::string& drivers) {
    returnLargeBlocksToSystem();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw SetupError(std::string("the display cannot be opened: ") + SDL_GetError());
    }
}

Video Video::offscreen() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Or Ctrl+C would become one of those events.
    return Video("offscreen");
}

Video::~Video() {
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Window& Video::openWindow(const char* title, Size size, Uint32 flags) {
    const auto open = [&](Uint32 allFlags) {
        return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height), allFlags);
    };
    // Asking for OpenGL now saves the renderer from making the window a second time.
    window.reset(open(flags | SDL_WINDOW_OPENGL));
    if (!window) window.reset(require(open(flags), "open a window"));
    return *window;
}

}  // namespace hexwick
