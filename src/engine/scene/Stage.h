// Holds the running scene, and fades from one to the next through a colour. Owned by the Engine.
#pragma once

#include <memory>

#include "engine/core/Color.h"

namespace hexwick {

class DrawList;
class Scene;
class Scheduler;

struct Fade {
    double seconds = 0;
    Color through = WHITE;
};

class Stage {
public:
    explicit Stage(Scheduler& scheduler);
    ~Stage();

    /// `next` runs from now on. The scene it replaces stops at once, so that nothing it still had
    /// planned can happen, and is drawn for the first half of the fade. With none to replace, all of the
    /// fade brings `next` in.
    void replaceScene(std::unique_ptr<Scene> next, Fade fade = {});

    /// Ends both scenes, without a notice.
    void clear();

    Scene* getScene() const { return scene.get(); }

    /// No touch or key arrives during a fade.
    bool isFading() const { return fading; }

    /// Whether the replaced scene is still on show.
    bool isFadingOut() const { return outgoing != nullptr; }

    void stepFade(double dt);
    void stepPhysics(double dt);
    void draw(DrawList& list) const;

private:
    void release(std::unique_ptr<Scene> finished);
    double getCover() const;

    Scheduler& scheduler;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Scene> outgoing;
    Fade fade;
    double fadeTime = 0;
    bool fading = false;
    bool isFirstScene = false;
};

}  // namespace hexwick
