#include "engine/sdl/MainLoop.h"

#include <ctime>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Wheel.h"
#include "engine/net/HttpClient.h"
#include "engine/sdl/Window.h"

namespace hexwick {
namespace {

/// A gap this long between frames means that the machine slept, or that the process was stopped.
constexpr double STALL_SECONDS = 3;
constexpr std::chrono::milliseconds REST_TIME{80};

/// Unlike the usual steady clock, this one goes on while the machine sleeps.
double secondsSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / std::nano::den;
}

}  // namespace

MainLoop::MainLoop(Engine& engine, Window& window)
    : game(engine), window(window), lastTime(secondsSinceBoot()) {}

void MainLoop::run() {
    window.show(game);
    while (!game.isExiting()) {
        hidden ? rest() : playFrame();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    }
    setHidden(true);
}

void MainLoop::playFrame() {
    const double elapsed = takeElapsedSeconds();
    if (elapsed > STALL_SECONDS) {
        setHidden(true);
        setHidden(false);
    }
    const int steps = pacer.advance(elapsed);
    if (steps == 0)
        return std::this_thread::sleep_for(std::chrono::duration<double>(pacer.getSecondsToNextStep()));
    for (int step = 0; step < steps && !game.isExiting(); ++step) game.step();
    window.show(game);
}

// Out of sight the game stands still, but what it posted on leaving must still get out.
void MainLoop::rest() {
    // Not SDL_WaitEventTimeout, which under some drivers looks for events a thousand times a second.
    std::this_thread::sleep_for(REST_TIME);
    game.http().poll();
    takeElapsedSeconds();
}

double MainLoop::takeElapsedSeconds() {
    const double before = std::exchange(lastTime, secondsSinceBoot());
    return lastTime - before;
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return game.exit();
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_MOUSEMOTION: return continueTouch(TouchPhase::Moved, {event.motion.x, event.motion.y});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            if (event.button.state == SDL_PRESSED) return press({event.button.x, event.button.y});
            return continueTouch(TouchPhase::Ended, {event.button.x, event.button.y});
        case SDL_MOUSEWHEEL: return turnWheel(event.wheel);
        default: return;
    }
}

void MainLoop::handleKey(const SDL_KeyboardEvent& key) {
    if (!key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK)) game.postBackKey();
}

void MainLoop::handleWindow(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setHidden(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setHidden(false);
        default: return;
    }
}

// A press on the bars beside the screen is no touch.
void MainLoop::press(Vec2 mouse) {
    const Size screen = game.device().screen;
    const Vec2 point = window.toScreen(mouse, screen);
    touching = Rect({}, screen).contains(point);
    if (touching) game.postTouch({TouchPhase::Began, point});
}

void MainLoop::continueTouch(TouchPhase phase, Vec2 mouse) {
    if (!touching) return;
    touching = phase == TouchPhase::Moved;
    game.postTouch({phase, window.toScreen(mouse, game.device().screen)});
}

// The desktop's own choice of direction (natural scrolling, say) is already in the amounts, and stays.
void MainLoop::turnWheel(const SDL_MouseWheelEvent& wheel) {
    const Size screen = game.device().screen;
    const Vec2 point = window.toScreen({wheel.mouseX, wheel.mouseY}, screen);
    if (Rect({}, screen).contains(point)) game.postWheel({point, {wheel.preciseX, wheel.preciseY}});
}

void MainLoop::setHidden(bool value) {
    if (std::exchange(hidden, value) == value) return;
    if (hidden) {
        continueTouch(TouchPhase::Cancelled, {});
        game.audio().pauseMusic();
        game.audio().pauseAllSounds();
    } else {
        game.audio().resumeMusic();
        game.audio().resumeAllSounds();
    }
    game.notify(hidden ? LifeCycle::Background : LifeCycle::Foreground);
}

}  // namespace hexwick
