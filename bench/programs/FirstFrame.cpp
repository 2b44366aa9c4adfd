// Preloaded into an SDL program, this stops it when its first frame is drawn, and minimises it when it is let
// go on. So the game is measured as it is shipped, with no hook in it.
#include <csignal>
#include <utility>

#include <dlfcn.h>

#include "bench/support/FinishDrawing.h"

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static bool isFirst = true;
    if (std::exchange(isFirst, false)) {
        hexwick::bench::finishDrawing(renderer);
        std::raise(SIGSTOP);
        SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
        SDL_PushEvent(&minimised);
    }
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
}
