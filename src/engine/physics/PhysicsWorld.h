// Rigid bodies that carry nodes. Owned by a Scene, and stepped after the frame callbacks. Positions are
// those of the nodes, whose parents must lie at the scene's origin. A body ends with its node.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

class b2Body;
class b2Shape;
class b2World;

namespace hexwick {

class Node;

/// A contact's restitution is the product of its two materials'.
struct Material {
    double density = 1;
    double restitution = 0;
    double friction = 0;
};

/// Two bodies collide when the category of each shares a bit with the mask of the other.
struct CollisionBits {
    std::uint16_t category = 0xffff;
    std::uint16_t mask = 0xffff;
};

class PhysicsBody : public Tracked {
public:
    PhysicsBody(Node& node, b2Body& body);

    Vec2 getVelocity() const;
    void setVelocity(Vec2 pointsPerSecond);
    double getAngularVelocity() const;
    void setAngularVelocity(double radiansPerSecond);
    void setMass(double mass);

private:
    friend class PhysicsWorld;

    Handle<Node> node;
    b2Body& body;
};

class PhysicsWorld {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    PhysicsWorld();
    ~PhysicsWorld();

    void setGravity(Vec2 pointsPerSecondSquared);

    /// Four fixed walls around the node's position. Each reaches `border` to both sides of its line.
    void addEdgeBox(Node& node, Size size, double border, Material material);

    /// A fixed convex shape, its outline measured from the node's position.
    void addPolygon(Node& node, std::span<const Vec2> outline, Material material);

    /// A ball that falls from where the node stands, and moves and turns it from now on.
    PhysicsBody& addCircle(Node& node, double radius, Material material, CollisionBits bits = {});

    void step(double dt);

    /// For the benchmark, which steps a copy.
    const b2World& getBox2dWorld() const { return *world; }

private:
    class Rebounds;

    PhysicsBody& addBody(Node& node, bool moves);
    static void addShape(PhysicsBody& body, const b2Shape& shape, Material material, CollisionBits bits = {});

    std::unique_ptr<Rebounds> rebounds;
    std::unique_ptr<b2World> world;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
};

}  // namespace hexwick
