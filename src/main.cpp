// Builds the real devices and runs the game on them.
#include <cstdlib>
#include <random>
#include <string_view>

#include "app/MyApp.h"
#include "engine/core/Environment.h"
#include "engine/core/ErrorReport.h"
#include "engine/core/Log.h"
#include "engine/net/CurlHttp.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/MainLoop.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/Window.h"
#include "engine/storage/FolderStorage.h"
#include "host/StandInHost.h"

namespace hexwick {
namespace {

/// The largest that a title bar or a task list is likely to show unscaled.
constexpr std::string_view WINDOW_ICON = "icon/64.png";

void play(const Environment& environment) {
    const std::string resources = Resources::besideProgram();
    // First, so that it is the last to go: the window has closed by the time it waits for its last posts.
    CurlHttp http;
    Window window("Hexwick", Resources(resources).pathOf(WINDOW_ICON), environment);
    FolderStorage storage(environment.getDataFolder());
    const DeviceInfo device = environment.describeDevice(storage);
    SystemClock clock;
    MixerAudio audio;

    MyApp game({device, resources, std::random_device{}(), clock, audio, http, storage},
               std::make_unique<StandInHost>(), ServiceAddresses::from(environment));
    game.run();
    MainLoop(game.getEngine(), window).run();
}

}  // namespace
}  // namespace hexwick

int main() {
    hexwick::installErrorReport();
    try {
        hexwick::play(hexwick::Environment::ofProcess());
        return EXIT_SUCCESS;
    } catch (const hexwick::SetupError& error) {
        hexwick::logLine(error.what());
        return EXIT_FAILURE;
    }
}
