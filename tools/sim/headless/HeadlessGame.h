// A whole game with no window: MyApp on devices that only remember. It moves only when it is stepped, and the
// same options give the same game. While it lives it is its thread's `engine()`, `app()` and `playerData()`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/MyApp.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/headless/Driver.h"
#include "engine/storage/MemoryStorage.h"

namespace hexwick {
class StandInHost;
}

namespace hexwick::sim {

struct GameOptions {
    /// Whether to start as a player's game does. If not, it has its levels and shared atlas but no scene.
    bool run = false;
    Platform platform = Platform::Generic;
    std::string language = "en";  ///< Chinese is "cn".
    double screenHeight = DESIGN_HEIGHT;
    std::string deviceId = "0123456789ABCDEF0123456789ABCDEF01234567";
    std::uint64_t seed = 0;

    /// Scenes seed the generator from the wall clock, so the clock starts `seed` seconds after this.
    std::int64_t startTime = ManualClock::DEFAULT_START;

    MemoryStorage storage{};  ///< The files that an earlier game left.
    ServiceAddresses addresses{};
    std::shared_ptr<HttpClient> http{};  ///< For this game alone. Without one, every request fails.
    std::string resourceRoot{};          ///< The build's own, unless given.
};

/// What a HeadlessGame is made of. It must stand before the Driver that moves it.
struct HeadlessParts {
    explicit HeadlessParts(GameOptions options);

    ManualClock wallClock;
    RecordingAudio audio;
    MemoryStorage storage;
    std::shared_ptr<HttpClient> http;
    std::vector<std::string> hostCalls;
    StandInHost* host = nullptr;
    MyApp myApp;

private:
    Devices devicesFor(const GameOptions& options);
    std::unique_ptr<Host> makeHost();
};

class HeadlessGame : private HeadlessParts, public Driver {
public:
    explicit HeadlessGame(const GameOptions& options = {});

    /// Goes to the background and comes back when the wall clock is `seconds` further on.
    void leaveFor(std::int64_t seconds);

    /// Runs `scene` at once, with no fade.
    template <class T>
    T& show(std::unique_ptr<T> scene) {
        T& shown = *scene;
        replaceScene(std::move(scene));
        return shown;
    }

    /// The running scene; an empty one is made if there is none.
    Scene& getScene();

    App& getApp() { return myApp; }
    Engine& getEngine() { return myApp.getEngine(); }
    ManualClock& getClock() { return wallClock; }
    RecordingAudio& getAudio() { return audio; }
    MemoryStorage& getStorage() { return storage; }
    StoreCallbacks& getStoreCallbacks();

    /// What the game has asked of the phone, as StandInHost words it.
    const std::vector<std::string>& getHostCalls() const { return hostCalls; }

private:
    void replaceScene(std::unique_ptr<Scene> scene);
};

/// In this thread's game, so that no tutorial or instruction card interrupts a play.
void markLessonsSeen();

}  // namespace hexwick::sim
