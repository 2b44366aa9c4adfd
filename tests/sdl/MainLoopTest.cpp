/*
 * Feeds SDL events to the main loop of an offscreen window and checks what reaches the game. The
 * tests queue their events first and then call run, which works through them until the escape key
 * or a quit event ends it. Handlers on a node and a life cycle listener write what they receive
 * into one list, so its order is checked too. Ending the run gives the background notice, hence
 * the last "away" in the lists.
 */
#include <fmt/core.h>

#include "engine/EngineFixture.h"
#include "engine/core/Environment.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/MainLoop.h"
#include "engine/sdl/Window.h"

namespace hexwick {
namespace {

using testing::ElementsAre;

/// The screen is shown at half size, between bars 280 wide. The back key ends the run.
struct MainLoopTest : EngineFixture {
    struct ExitingScene : Scene {
        void onBackKey() override { engine().exit(); }
    };

    MainLoopTest() {
        running.stage().replaceScene(std::make_unique<ExitingScene>());
        // The step lets the new scene take over before scene() is asked for it. Otherwise the node
        // below could land in the scene being replaced.
        driver.step();
        // At ten times the screen's size the node also lies under the bars, so a press there that
        // goes unheard was not merely a miss of the node.
        Node& screen = scene().add({.at = screenCenter(), .scale = 10}, screenSize());
        screen.setTouchHandler([this](const Touch& touch) {
            constexpr const char* PHASES[] = {"began", "moved", "ended", "cancelled"};
            events.push_back(
                fmt::format("{} {} {}", PHASES[static_cast<int>(touch.phase)], touch.point.x, touch.point.y));
            return true;
        });
        screen.setWheelHandler([this](const Wheel& wheel) {
            events.push_back(fmt::format("wheel {} {} by {} {}", wheel.point.x, wheel.point.y, wheel.turn.x,
                                         wheel.turn.y));
            return true;
        });
        running.setLifeCycleListener([this](LifeCycle notice) {
            events.emplace_back(notice == LifeCycle::Background ? "away" : "back");
        });
    }

    // SDL copies the event into its queue, so the address of a parameter is enough.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void move(int x, int y) { push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void change(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    static void escape() { push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}); }
    static void press(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        push({.button = {
                  .type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
    }
    static void turnWheel(int x, int y, float right, float away) {
        push({.wheel = {
                  .type = SDL_MOUSEWHEEL, .preciseX = right, .preciseY = away, .mouseX = x, .mouseY = y}});
    }
    static void release(int x, int y) {
        push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    // Declared before the loop, which takes the window by reference.
    Window window{"", Resources::besideProgram() + "/icon/48.png",
                  Environment({{"SDL_VIDEODRIVER", "offscreen"}, {"HEXWICK_SCREEN", "800x400"}})};
    MainLoop loop{running, window};
};

// Window x loses the 280 of the bar and is doubled, and y is doubled and counted from the bottom
// of 800: (300, 100) becomes (40, 600). The right button, the press on the bar and moves without a
// touch give nothing, but a touch begun on the screen is followed onto the bar, to x (270 - 280) *
// 2 = -20.
TEST_F(MainLoopTest, TheLeftButtonIsAFingerOnTheLetterboxedScreen) {
    move(300, 100);
    press(300, 100, SDL_BUTTON_RIGHT);
    press(100, 100);
    release(100, 100);
    press(300, 100);
    move(400, 200);
    release(270, 400);
    move(400, 200);
    escape();
    loop.run();
    EXPECT_THAT(events, ElementsAre("began 40 600", "moved 240 400", "ended -20 0", "away"));
}

TEST_F(MainLoopTest, TheWheelTurnsWhereThePointerIsOnTheScreenOnly) {
    turnWheel(300, 100, 0, -1);
    turnWheel(100, 100, 0, 1);
    turnWheel(400, 200, 0.5, 0);
    escape();
    loop.run();
    EXPECT_THAT(events, ElementsAre("wheel 40 600 by 0 -1", "wheel 240 400 by 0.5 0", "away"));
}

// Hiding and then minimising gives one "away", not two. After the return, quitting gives another.
TEST_F(MainLoopTest, MinimisingAndClosingAreTheBackgroundNotice) {
    change(SDL_WINDOWEVENT_HIDDEN);
    change(SDL_WINDOWEVENT_MINIMIZED);
    change(SDL_WINDOWEVENT_RESTORED);
    push({.type = SDL_QUIT});
    loop.run();
    EXPECT_THAT(events, ElementsAre("away", "back", "away"));
}

}  // namespace
}  // namespace hexwick
