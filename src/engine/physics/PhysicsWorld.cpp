/*
 * Carries scene nodes on Box2D bodies. The add functions make a body at a node's position and
 * rotation and attach its shapes. Each step drops the bodies whose nodes are gone, advances the
 * world, and writes the place and angle of the moving bodies back to their nodes. Callers speak in
 * points, Box2D in metres, and the conversions at the top stand between them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/scene/Node.h"

namespace hexwick {
namespace {

// A radius of 48 points becomes 1.5 metres.
constexpr double POINTS_PER_METRE = 32;

float toMetres(double points) {
    return static_cast<float>(points / POINTS_PER_METRE);
}

b2Vec2 toMetres(Vec2 points) {
    return {toMetres(points.x), toMetres(points.y)};
}

Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * POINTS_PER_METRE;
}

}  // namespace

/// Left alone, Box2D would take the larger restitution of the two.
class PhysicsWorld::Rebounds : public b2ContactListener {
    // Box2D calls this for a touching contact before it solves it, so the product is in place in
    // time: materials of 0.5 and 0.8 rebound at 0.4.
    void PreSolve(b2Contact* contact, const b2Manifold* /*old*/) override {
        contact->SetRestitution(contact->GetFixtureA()->GetRestitution() *
                                contact->GetFixtureB()->GetRestitution());
    }
};

PhysicsBody::PhysicsBody(Node& node, b2Body& body) : node(node), body(body) {}

Vec2 PhysicsBody::getVelocity() const {
    return toPoints(body.GetLinearVelocity());
}

void PhysicsBody::setVelocity(Vec2 pointsPerSecond) {
    body.SetLinearVelocity(toMetres(pointsPerSecond));
}

double PhysicsBody::getAngularVelocity() const {
    return body.GetAngularVelocity();
}

void PhysicsBody::setAngularVelocity(double radiansPerSecond) {
    body.SetAngularVelocity(static_cast<float>(radiansPerSecond));
}

void PhysicsBody::setMass(double mass) {
    const auto newMass = static_cast<float>(mass);
    // Inertia scales with mass while the shape stays the same: a body of mass 2 and inertia 3 that
    // is given mass 4 gets inertia 6.
    const b2MassData data{newMass, body.GetLocalCenter(), body.GetInertia() * newMass / body.GetMass()};
    body.SetMassData(&data);
}

PhysicsWorld::PhysicsWorld()
    : rebounds(std::make_unique<Rebounds>()), world(std::make_unique<b2World>(b2Vec2_zero)) {
    // The world keeps only a raw pointer to the listener. `rebounds` is declared before `world`
    // and so is destroyed after it.
    world->SetContactListener(rebounds.get());
    // A sleeping body would hang still after a change of gravity, since setGravity wakes none.
    world->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec2 pointsPerSecondSquared) {
    world->SetGravity(toMetres(pointsPerSecondSquared));
}

void PhysicsWorld::addEdgeBox(Node& node, Size size, double border, Material material) {
    PhysicsBody& body = addBody(node, false);
    const auto addWall = [&](Vec2 center, Vec2 halfSize) {
        b2PolygonShape wall;
        wall.SetAsBox(toMetres(halfSize.x), toMetres(halfSize.y), toMetres(center), 0);
        addShape(body, wall, material);
    };
    const Vec2 half = size.center();
    for (const int side : {-1, 1}) {
        // The extra `border` in the length makes the walls overlap at the corners, leaving no gap.
        // With `half` at (50, 30) and a border of 5, the left wall spans x from -55 to -45 and y
        // from -35 to 35.
        addWall({side * half.x, 0}, {border, half.y + border});
        addWall({0, side * half.y}, {half.x + border, border});
    }
}

void PhysicsWorld::addPolygon(Node& node, std::span<const Vec2> outline, Material material) {
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : outline) corners.push_back(toMetres(corner));
    b2PolygonShape polygon;
    // Box2D wants at least 3 corners and by default at most 8. It keeps their convex hull, so a
    // hollow in the outline would be filled.
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    addShape(addBody(node, false), polygon, material);
}

PhysicsBody& PhysicsWorld::addCircle(Node& node, double radius, Material material, CollisionBits bits) {
    b2CircleShape circle;
    circle.m_radius = toMetres(radius);
    PhysicsBody& body = addBody(node, true);
    addShape(body, circle, material, bits);
    return body;
}

PhysicsBody& PhysicsWorld::addBody(Node& node, bool moves) {
    b2BodyDef definition;
    definition.type = moves ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(node.getPosition());
    // Nodes turn in degrees and the opposite way to Box2D's radians: 90 becomes minus half pi.
    // `step` reverses both.
    definition.angle = static_cast<float>(-toRadians(node.getRotation()));
    // Bodies are held by pointer, so the references given to callers survive the growth of the
    // vector.
    return *bodies.emplace_back(std::make_unique<PhysicsBody>(node, *world->CreateBody(&definition)));
}

void PhysicsWorld::addShape(PhysicsBody& body, const b2Shape& shape, Material material, CollisionBits bits) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = static_cast<float>(material.density);
    fixture.restitution = static_cast<float>(material.restitution);
    // Box2D would otherwise swallow the bounce of slow impacts.
    fixture.restitutionThreshold = 0;
    fixture.friction = static_cast<float>(material.friction);
    fixture.filter.categoryBits = bits.category;
    fixture.filter.maskBits = bits.mask;
    // Box2D clones the shape, so callers may pass a local one. A fixture with density also makes
    // it recompute the body's mass, so setMass must come after the shapes.
    body.body.CreateFixture(&fixture);
}

void PhysicsWorld::step(double dt) {
    // This comes first because the loop below uses each moving body's node unchecked. The Box2D
    // body is destroyed while its entry still refers to it, and erase_if asks about each entry
    // just once.
    std::erase_if(bodies, [this](const auto& entry) {
        if (!entry->node) world->DestroyBody(&entry->body);
        return !entry->node;
    });
    const auto moves = [](const auto& entry) { return entry->body.GetType() == b2_dynamicBody; };
    if (std::ranges::none_of(bodies, moves)) return;
    world->Step(static_cast<float>(dt), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const auto& entry : bodies) {
        if (!moves(entry)) continue;
        entry->node->setPosition(toPoints(entry->body.GetPosition()));
        entry->node->setRotation(-toDegrees(entry->body.GetAngle()));
    }
}

}  // namespace hexwick
