/*
 * Swaps scenes under a timed colour fade. replaceScene starts the new scene and the fade's clock,
 * stepFade drops the old scene halfway, and draw lays the colour over the one on show. Finished
 * scenes go to the scheduler through release.
 */
#include "engine/scene/Stage.h"

#include "engine/action/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

namespace hexwick {

Stage::Stage(Scheduler& scheduler) : scheduler(scheduler) {}

Stage::~Stage() = default;

void Stage::replaceScene(std::unique_ptr<Scene> next, Fade newFade) {
    if (scene) {
        scene->setRunning(false);
        scene->onExit();
    }
    // A scene that is replaced before it was ever shown is not faded out.
    if (outgoing) {
        release(std::move(scene));
    } else {
        outgoing = std::move(scene);
    }
    scene = std::move(next);
    fade = newFade;
    fadeTime = 0;
    fading = true;
    isFirstScene = !outgoing;
    scene->setRunning(true);
    scene->onEnter();
    // A fade of no length ends here, so draw never has getCover divide by zero.
    if (fade.seconds <= 0) stepFade(STEP_TIME);
}

void Stage::clear() {
    release(std::move(outgoing));
    release(std::move(scene));
    // Without this, stepFade could still reach for the scene that is gone.
    fading = false;
}

void Stage::release(std::unique_ptr<Scene> finished) {
    if (!finished) return;
    finished->endTree();
    scheduler.releaseLater(std::move(finished));
}

void Stage::stepFade(double dt) {
    if (!fading) return;
    fadeTime += dt;
    // Half a step of slack absorbs rounding: for 1 second in steps of 0.25, the old scene goes at
    // 0.5 and the fade ends at 1.
    const double nearestStep = fadeTime + dt / 2;
    if (nearestStep > fade.seconds / 2) release(std::move(outgoing));
    if (nearestStep > fade.seconds) {
        fading = false;
        scene->onEnterTransitionFinish();
    }
}

void Stage::stepPhysics(double dt) {
    if (scene && scene->physicsWorld) scene->physicsWorld->step(dt);
}

void Stage::draw(DrawList& list) const {
    if (!scene) return;
    (outgoing ? outgoing : scene)->drawTree(list);
    if (fading) list.fill({}, {{}, scene->getSize()}, fade.through.withOpacity(OPAQUE * getCover()));
}

double Stage::getCover() const {
    const double progress = fadeTime / fade.seconds;
    // At a quarter of the fade a first scene is covered by 0.75, a later one by 0.5 on its way to
    // 1 at the middle.
    return isFirstScene ? 1 - progress : 1 - std::abs(1 - 2 * progress);
}

}  // namespace hexwick
