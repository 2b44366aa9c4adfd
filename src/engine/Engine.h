// One run of a game: its devices, caches and scenes, and the step that moves them all on by 1/60 s.
// While an Engine lives it is its thread's `engine()`, the only global there is.
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/Devices.h"
#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

namespace hexwick {

class Audio;
class DrawList;
class FrameCache;
class MissingAssets;
class Node;
class Resources;
class Scheduler;
class Stage;
class TouchRouter;
struct Touch;
struct Wheel;

enum class LifeCycle { Background, Foreground };

class Engine {
public:
    explicit Engine(Devices devices);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- For the game

    const DeviceInfo& device() const { return devices.info; }
    Clock& clock() const { return devices.clock; }
    HttpClient& http() const { return devices.http; }
    Storage& storage() const { return devices.storage; }
    Random& random() { return generator; }
    const Resources& resources() const;
    MissingAssets& missingAssets() const;
    Audio& audio() const;
    FrameCache& frames() const;
    Stage& stage() const;
    Scheduler& scheduler() const;
    TouchRouter& touches() const;

    /// A node that is in no scene and always runs: its actions are the timers that outlive scenes.
    Node& timers() const;

    void setLifeCycleListener(std::function<void(LifeCycle)> listener);

    /// Asks whoever runs the steps to stop.
    void exit() { exiting = true; }
    bool isExiting() const { return exiting; }

    /// Destroys every scene now, for a game that is about to take down what its scenes use.
    void dropScenes();

    /// Makes one of the game's run-long objects reachable by its type. The caller keeps it alive.
    template <class T>
    void provide(T& object) {
        setService(typeid(T), &object);
    }

    template <class T>
    T& service() const {
        return *static_cast<T*>(getService(typeid(T)));
    }

    // ---- For whoever runs it

    /// Input waits for the next step.
    void postTouch(const Touch& touch);
    void postWheel(const Wheel& wheel);
    void postBackKey();

    /// Passed on at once, since no step may follow. A notice of the state it is already in is dropped.
    void notify(LifeCycle notice);

    /// Input, finished requests, timers and actions, frame callbacks, physics, release of what was removed.
    void step();

    void draw(DrawList& list) const;

private:
    struct Parts;

    void setService(const std::type_info& type, void* object);
    void* getService(const std::type_info& type) const;
    void deliverInput();

    Devices devices;
    Random generator;
    Engine* previous;
    bool exiting = false;
    std::unique_ptr<Parts> parts;
};

Engine& engine();

/// In points: 480 wide, and as high as the screen's shape makes it.
inline Size screenSize() {
    return engine().device().screen;
}

inline Vec2 screenCenter() {
    return screenSize().center();
}

}  // namespace hexwick
