/*
 * Runs a game in fixed steps. Input is queued as it arrives; `step` hands it to the scene, polls
 * the devices, moves actions, fade, frame callbacks and physics on, and frees removed nodes after
 * all of them. The subsystems live in `Parts`, behind the accessors. A thread's living engines
 * form a chain through `previous`, headed by `current`, which is what `engine()` returns.
 */
#include "engine/Engine.h"

#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "engine/action/Scheduler.h"
#include "engine/audio/Audio.h"
#include "engine/input/TouchRouter.h"
#include "engine/net/HttpClient.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCache.h"
#include "engine/resources/MissingAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace hexwick {
namespace {

thread_local Engine* current = nullptr;

struct BackKey {};
using Input = std::variant<Touch, Wheel, BackKey>;

// The Scheduler passes over nodes that are not running, and no scene starts this one, so it starts
// itself.
struct TimerNode : Node {
    TimerNode() { setRunning(true); }
};

}  // namespace

// The order of the members matters: `audio` and `frames` are built from the two at the top, and
// `stage` from `scheduler`. They are destroyed in reverse, so each goes before what it was built
// from.
struct Engine::Parts {
    explicit Parts(const Devices& devices)
        : resources(devices.resourceRoot), audio(devices.audio, resources, missingAssets) {}

    Resources resources;
    MissingAssets missingAssets;
    Audio audio;
    FrameCache frames{resources, missingAssets};
    Scheduler scheduler;
    Stage stage{scheduler};
    TouchRouter touches;
    TimerNode timers;
    std::vector<Input> input;
    std::vector<std::pair<const std::type_info*, void*>> services;
    std::function<void(LifeCycle)> lifeCycleListener;
    LifeCycle lifeCycle = LifeCycle::Foreground;
};

Engine& engine() {
    if (!current) throw std::logic_error("no engine is running on this thread");
    return *current;
}

// `handedIn` has been moved from, so the other members are built from the member `devices`, which
// must stay declared before them. Until the body runs, `engine()` does not return this engine, so
// no part may count on it while being built.
Engine::Engine(Devices handedIn)
    : devices(std::move(handedIn)),
      generator(devices.seed),
      previous(current),
      parts(std::make_unique<Parts>(devices)) {
    current = this;
}

Engine::~Engine() {
    // Scenes go while the parts are whole and this engine is still in the chain.
    dropScenes();
    // Engines may end in any order, so this one is taken out of the chain wherever it stands.
    Engine** link = &current;
    while (*link && *link != this) link = &(*link)->previous;
    // With engines A, B and C made in that order, ending B sets C's `previous` to A.
    if (*link) *link = previous;
}

// clang-format off
const Resources& Engine::resources() const { return parts->resources; }
MissingAssets& Engine::missingAssets() const { return parts->missingAssets; }
Audio& Engine::audio() const { return parts->audio; }
FrameCache& Engine::frames() const { return parts->frames; }
Stage& Engine::stage() const { return parts->stage; }
Scheduler& Engine::scheduler() const { return parts->scheduler; }
TouchRouter& Engine::touches() const { return parts->touches; }
Node& Engine::timers() const { return parts->timers; }
// clang-format on

void Engine::setLifeCycleListener(std::function<void(LifeCycle)> listener) {
    parts->lifeCycleListener = std::move(listener);
}

void Engine::dropScenes() {
    parts->stage.clear();
    parts->scheduler.releaseRemoved();
}

void Engine::setService(const std::type_info& type, void* object) {
    std::erase_if(parts->services, [&](const auto& entry) { return *entry.first == type; });
    parts->services.emplace_back(&type, object);
}

// Finds only the exact type that was provided, not a base class of it. The cast back from `void*`
// in `service` relies on that.
void* Engine::getService(const std::type_info& type) const {
    for (const auto& [provided, object] : parts->services) {
        if (*provided == type) return object;
    }
    throw std::logic_error(std::string("nobody provides ") + type.name());
}

void Engine::postTouch(const Touch& touch) {
    parts->input.emplace_back(touch);
}

void Engine::postWheel(const Wheel& wheel) {
    parts->input.emplace_back(wheel);
}

void Engine::postBackKey() {
    parts->input.emplace_back(BackKey{});
}

// The state is stored before the listener runs, so a listener that repeats the notice does not
// call itself again. The first Foreground notice is dropped too, as an engine starts in that
// state.
void Engine::notify(LifeCycle notice) {
    if (std::exchange(parts->lifeCycle, notice) == notice) return;
    if (notice == LifeCycle::Background) parts->touches.cancel();
    if (parts->lifeCycleListener) parts->lifeCycleListener(notice);
}

void Engine::step() {
    const bool wasFadingOut = parts->stage.isFadingOut();
    deliverInput();
    devices.http.poll();
    devices.audio.step();
    parts->scheduler.runActions(STEP_TIME);
    parts->stage.stepFade(STEP_TIME);
    parts->scheduler.runFrameCallbacks(STEP_TIME);
    parts->stage.stepPhysics(STEP_TIME);
    parts->scheduler.releaseRemoved();
    // The old scene's pictures go before the new one's are first drawn, so the two are never in memory at
    // once.
    if (wasFadingOut && !parts->stage.isFadingOut()) parts->frames.purge();
}

void Engine::deliverInput() {
    // Swapping the queue out first makes input posted by a handler wait for the next step, and
    // keeps it from upsetting this loop.
    for (const Input& input : std::exchange(parts->input, {})) {
        // Asked again for each input, since the one before may have changed the scene or begun a
        // fade. Input that meets a fade is dropped, not kept.
        Scene* scene = parts->stage.getScene();
        if (!scene || parts->stage.isFading()) continue;
        if (const Touch* touch = std::get_if<Touch>(&input)) {
            parts->touches.route(*touch, *scene);
        } else if (const Wheel* wheel = std::get_if<Wheel>(&input)) {
            TouchRouter::turnWheel(*wheel, *scene);
        } else {
            scene->onBackKey();
        }
    }
}

void Engine::draw(DrawList& list) const {
    list.reset(devices.info.screen);
    parts->stage.draw(list);
}

}  // namespace hexwick
