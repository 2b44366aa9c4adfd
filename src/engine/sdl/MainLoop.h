// Runs a game in a window: input in, fixed steps, frames out, and rest in between.
#pragma once

#include <SDL.h>

#include "engine/core/Pacer.h"
#include "engine/input/Touch.h"

namespace hexwick {

class Engine;
class Window;

class MainLoop {
public:
    MainLoop(Engine& engine, Window& window);

    /// Returns when the game exits, the window is closed or the process is asked to end. The game's last
    /// notice is always that it has gone to the background.
    void run();

private:
    void playFrame();
    void rest();
    double takeElapsedSeconds();

    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& change);
    void press(Vec2 mouse);
    void continueTouch(TouchPhase phase, Vec2 mouse);
    void turnWheel(const SDL_MouseWheelEvent& wheel);
    void setHidden(bool value);

    Engine& game;
    Window& window;
    Pacer pacer;
    double lastTime;
    bool touching = false;
    bool hidden = false;
};

}  // namespace hexwick
