/*
 * Sets up a screen-sized root node that keeps its atlases alive by shared ownership.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FrameCache.h"

namespace hexwick {

Scene::Scene() : Node(screenSize()) {
    setAnchor(Anchor::BOTTOM_LEFT);
}

// Defined here because destroying the unique_ptr needs the complete PhysicsWorld, which the header
// only declares.
Scene::~Scene() = default;

void Scene::holdAtlas(std::string_view plist) {
    atlases.push_back(engine().frames().loadAtlas(plist));
}

PhysicsWorld& Scene::getPhysicsWorld() {
    if (!physicsWorld) physicsWorld = std::make_unique<PhysicsWorld>();
    return *physicsWorld;
}

}  // namespace hexwick
