// The game's window on the desktop. The program's entry point owns it, and a MainLoop runs a game in it.
#pragma once

#include <optional>
#include <string>

#include "engine/sdl/Renderer.h"
#include "engine/sdl/Video.h"

namespace hexwick {

class Environment;

class Window {
public:
    /// Throws SetupError when there is no display. The icon is a PNG file.
    Window(const char* title, std::string icon, const Environment& environment);

    /// Draws the engine's frame and shows it. The window opens with its first frame.
    void show(const Engine& engine);

    /// Where a position of the mouse lies on a screen of that size. Only once the window is open.
    Vec2 toScreen(Vec2 mouse, Size screen) const;

private:
    void open(const Engine& engine);

    Video video;
    std::string title;
    std::string icon;
    Size size;
    SDL_Window* window = nullptr;
    std::optional<Renderer> renderer;
};

}  // namespace hexwick
