/*
 * Runs a second Box2D world beside the game's, holding the same bodies but none of the game's
 * rules. follow() brings the twins into line with the originals, and step() then advances them, so
 * follow() has to come before each step that is to be compared. The map from original to twin
 * carries the pairing from one call to the next.
 */
#include "bench/support/BareWorld.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"

namespace hexwick::bench {
namespace {

void copyMotion(const b2Body& body, b2Body& twin) {
    // Only when it has strayed, or the next step would have more pairs to look for than the game's has.
    if (twin.GetPosition() != body.GetPosition()) twin.SetTransform(body.GetPosition(), body.GetAngle());
    twin.SetLinearVelocity(body.GetLinearVelocity());
    twin.SetAngularVelocity(body.GetAngularVelocity());
}

}  // namespace

// Starts with no bodies; the first follow() makes them. Only a reference to the original is kept,
// so that world must outlive this one.
BareWorld::BareWorld(const b2World& original) : original(original), world(original.GetGravity()) {
    world.SetAllowSleeping(original.GetAllowSleeping());
}

void BareWorld::follow() {
    // Empties the map and refills it during the walk. Twins still among the orphans at the end
    // have lost their original, and are destroyed.
    std::map<const b2Body*, b2Body*> orphans = std::exchange(twins, {});
    for (const b2Body* body = original.GetBodyList(); body; body = body->GetNext()) {
        const auto known = orphans.extract(body);
        copyMotion(*body, *(twins[body] = known ? known.mapped() : makeTwin(*body)));
    }
    for (const auto& orphan : orphans) world.DestroyBody(orphan.second);
}

b2Body* BareWorld::makeTwin(const b2Body& body) {
    b2BodyDef definition;
    definition.type = body.GetType();
    definition.position = body.GetPosition();
    b2Body* twin = world.CreateBody(&definition);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef copy;
        // CreateFixture clones the shape, so the twin does not depend on the original's fixture
        // afterwards.
        copy.shape = fixture->GetShape();
        copy.density = fixture->GetDensity();
        copy.friction = fixture->GetFriction();
        copy.restitution = fixture->GetRestitution();
        copy.restitutionThreshold = fixture->GetRestitutionThreshold();
        copy.filter = fixture->GetFilterData();
        twin->CreateFixture(&copy);
    }
    return twin;
}

void BareWorld::step() {
    world.Step(static_cast<float>(STEP_TIME), PhysicsWorld::VELOCITY_ITERATIONS,
               PhysicsWorld::POSITION_ITERATIONS);
}

}  // namespace hexwick::bench
