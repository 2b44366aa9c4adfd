#include "engine/sdl/Video.h"

#include "engine/core/Environment.h"

namespace hexwick {

Video::Video(const std::string& drivers) {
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
