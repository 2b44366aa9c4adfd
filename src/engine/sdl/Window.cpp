#include "engine/sdl/Window.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Environment.h"
#include "engine/core/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/sdl/Surface.h"

namespace hexwick {
namespace {

/// The rest of the display's height is left for the title bar.
constexpr double SHARE_OF_DISPLAY = 0.92;
constexpr double MIN_SCALE = 0.25;

/// Left to itself with no display, SDL would quietly run the game where nobody can see it.
std::string chooseDrivers(const Environment& environment) {
    if (!environment.get("SDL_VIDEODRIVER").empty()) return environment.get("SDL_VIDEODRIVER");
    const bool x11 = !environment.get("DISPLAY").empty();
    const bool wayland = !environment.get("WAYLAND_DISPLAY").empty();
    if (wayland) return x11 ? "x11,wayland" : "wayland";
    if (x11) return "x11";
    throw SetupError("there is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

Video startVideo(const Environment& environment) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger comes in as the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return Video(chooseDrivers(environment));
}

Size designSizeTimes(double scale) {
    return {std::round(SCREEN_WIDTH * scale), std::round(DESIGN_HEIGHT * scale)};
}

Size tallestThatFits() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return designSizeTimes(1);
    return designSizeTimes(std::min(display.h * SHARE_OF_DISPLAY / DESIGN_HEIGHT, display.w / SCREEN_WIDTH));
}

/// What the title bar and the task list show. Without its picture the window is plain, and play goes on.
void showIcon(SDL_Window& window, const std::string& file) {
    try {
        const Picture icon = Picture::load(file);
        SDL_SetWindowIcon(&window, lend(icon).get());
    } catch (const FileError& error) {
        logLine(error.what());
    }
}

}  // namespace

Window::Window(const char* title, std::string icon, const Environment& environment)
    : video(startVideo(environment)),
      title(title),
      icon(std::move(icon)),
      size(environment.getWindowSize().value_or(tallestThatFits())) {}

// Starting the graphics driver takes as long as decoding the first pictures, so the two go side by side.
void Window::open(const Engine& engine) {
    DrawList firstFrame;
    engine.draw(firstFrame);
    TextureUploader::decodeAhead(firstFrame.getBatches());
    window = &video.openWindow(title.c_str(), size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    showIcon(*window, icon);
    renderer.emplace(*window, SDL_RENDERER_PRESENTVSYNC);
    const Size least = designSizeTimes(MIN_SCALE);
    SDL_SetWindowMinimumSize(window, static_cast<int>(least.width), static_cast<int>(least.height));
    // Otherwise an input method may take the Escape key for itself.
    SDL_StopTextInput();
}

void Window::show(const Engine& engine) {
    if (!renderer) open(engine);
    renderer->draw(engine);
    renderer->present();
}

Vec2 Window::toScreen(Vec2 mouse, Size screen) const {
    int width = 1;
    SDL_GetWindowSize(window, &width, nullptr);
    const Size pixels = renderer->getPixelSize();
    return letterbox(screen, pixels).inverse()(mouse * (pixels.width / width));
}

}  // namespace hexwick
