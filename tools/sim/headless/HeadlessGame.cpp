#include "sim/headless/HeadlessGame.h"

#include "app/data/PlayerData.h"
#include "engine/net/OfflineHttp.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "host/StandInHost.h"

namespace hexwick::sim {
namespace {

// Listed in the order of the Platform values, which index it.
constexpr EnumTable<Platform, const char*, 3> PLATFORM_NAMES{{"linux", "android", "wp8"}};

}  // namespace

// Members are built in the order of their declaration, with myApp last. devicesFor() therefore
// finds the storage and http filled in, and makeHost() can set `host` without its initial null
// overwriting it later. After the move, the files are in the member and no longer in `options`.
HeadlessParts::HeadlessParts(GameOptions options)
    : wallClock(options.startTime + static_cast<std::int64_t>(options.seed)),
      storage(std::move(options.storage)),
      http(options.http ? options.http : std::make_shared<OfflineHttp>()),
      myApp(devicesFor(options), makeHost(), options.addresses) {}

Devices HeadlessParts::devicesFor(const GameOptions& options) {
    return {.info = {.platform = PLATFORM_NAMES[options.platform],
                     .language = options.language,
                     .id = options.deviceId,
                     .screen = {SCREEN_WIDTH, options.screenHeight}},
            .resourceRoot = options.resourceRoot.empty() ? Resources::besideProgram() : options.resourceRoot,
            .seed = options.seed,
            .clock = wallClock,
            .audio = audio,
            .http = *http,
            .storage = storage};
}

std::unique_ptr<Host> HeadlessParts::makeHost() {
    // The callback keeps `this`, so these parts must stay where they were built.
    auto standIn =
        std::make_unique<StandInHost>([this](std::string call) { hostCalls.push_back(std::move(call)); });
    // The app takes ownership of the host. This plain pointer is kept for getStoreCallbacks() and
    // is valid as long as myApp keeps the host.
    host = standIn.get();
    return standIn;
}

HeadlessGame::HeadlessGame(const GameOptions& options)
    : HeadlessParts(options), Driver(myApp.getEngine(), wallClock) {
    options.run ? myApp.run() : myApp.loadResources();
}

void HeadlessGame::leaveFor(std::int64_t seconds) {
    getEngine().notify(LifeCycle::Background);
    // The clock jumps between the two notices with no step of the game, so the whole absence
    // passes at once.
    wallClock.advance(seconds);
    getEngine().notify(LifeCycle::Foreground);
}

Scene& HeadlessGame::getScene() {
    Scene* scene = getEngine().stage().getScene();
    return scene ? *scene : show(std::make_unique<Scene>());
}

StoreCallbacks& HeadlessGame::getStoreCallbacks() {
    return host->getStoreCallbacks();
}

void HeadlessGame::replaceScene(std::unique_ptr<Scene> scene) {
    getEngine().stage().replaceScene(std::move(scene));
}

void markLessonsSeen() {
    using enum InstructionType;
    for (const InstructionType type : {Level, PlayItem, SpeBubble, BoosterItem, Teach}) {
        for (const std::string_view key : InstructionData::getKeys(type)) {
            playerData().setInstructionUnlockData(type, key, true);
        }
    }
}

}  // namespace hexwick::sim
