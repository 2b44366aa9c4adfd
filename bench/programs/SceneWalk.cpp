// The game on its real renderer, sound and network, going round its scenes as fast as it can draw them. It
// stops in each, for the benchmark to read its memory.
#include <csignal>

#include "app/MyApp.h"
#include "bench/support/Screen.h"
#include "bench/support/Situations.h"
#include "engine/headless/Driver.h"
#include "engine/net/CurlHttp.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/storage/MemoryStorage.h"
#include "host/StandInHost.h"

namespace hexwick::bench {
namespace {

/// Seconds between the frames that are drawn of a scene: its first, and one after a level's opening.
constexpr double FRAME_GAPS[] = {0.35, 6};

constexpr void (*LAP[])(int lap) = {
    [](int) { app().enterLevelScene(); },
    [](int lap) { app().enterPlayLevelScene(14 + 16 * lap); },
    [](int) { app().enterLevelScene({.preLevel = 1}); },
    [](int) { app().enterMainScene(); },
    [](int) { app().enterEndlessScene(); },
    [](int) { app().enterEndlessSceneBoss(); },
    [](int) { app().enterEndlessSceneTime(); },
    [](int) { app().enterEndlessSceneDuo(); },
    [](int) { app().enterEndlessScene(); },
    [](int) { app().enterMainScene(); },
};

void showAndStop(Driver& driver, Screen& screen) {
    for (const double gap : FRAME_GAPS) {
        driver.runFor(gap);
        screen.show();
    }
    std::raise(SIGSTOP);
}

[[noreturn]] void walk() {
    CurlHttp http;
    Screen screen;
    MemoryStorage storage;
    ManualClock clock;
    MixerAudio audio;
    MyApp game({{}, Resources::besideProgram(), 1, clock, audio, http, storage},
               std::make_unique<StandInHost>());
    Driver driver(game.getEngine(), clock);
    game.run();
    becomeVeteran();
    showAndStop(driver, screen);
    for (int lap = 0;; ++lap) {
        for (const auto enter : LAP) {
            enter(lap);
            showAndStop(driver, screen);
        }
    }
}

}  // namespace
}  // namespace hexwick::bench

int main() {
    hexwick::bench::walk();
}
