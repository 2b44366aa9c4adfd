// The root of everything on the screen. It holds the atlases that its sprites come from and, when
// asked, a physics world. Owned by the Stage.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace hexwick {

class Atlas;
class PhysicsWorld;

class Scene : public Node {
public:
    Scene();
    ~Scene() override;

    /// Makes the frames of an atlas, such as "plist/endless.plist", available while this scene lives.
    void holdAtlas(std::string_view plist);

    /// Made on first use.
    PhysicsWorld& getPhysicsWorld();

    /// The scene has begun to run; the fade to it is starting.
    virtual void onEnter() {}
    /// The fade is over and touches arrive.
    virtual void onEnterTransitionFinish() {}
    /// Another scene has taken over. This one stands still while it fades out.
    virtual void onExit() {}
    virtual void onBackKey() {}

private:
    friend class Stage;

    std::vector<std::shared_ptr<const Atlas>> atlases;
    std::unique_ptr<PhysicsWorld> physicsWorld;
};

}  // namespace hexwick
