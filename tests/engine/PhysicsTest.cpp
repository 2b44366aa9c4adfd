/*
 * Checks bodies in a scene's physics world by running them for a known time and comparing speed
 * and place with values worked out by hand. The world moves its bodies as the driver steps the
 * engine, and nodes take their place and rotation from them.
 */
#include <array>

#include "engine/EngineFixture.h"
#include "engine/physics/PhysicsWorld.h"

namespace hexwick {

using Physics = EngineFixture;

TEST_F(Physics, ReboundsByTheProductOfTheMaterialsAndPassesThroughMaskedBodies) {
    PhysicsWorld& world = scene().getPhysicsWorld();
    world.addEdgeBox(scene().add({.at = {240, 400}}), {480, 800}, 5, {.restitution = 0.4});
    world.addPolygon(scene().add({.at = {100, 0}}),
                     std::array<Vec2, 4>{{{-10, 0}, {10, 0}, {10, 800}, {-10, 800}}}, {.restitution = 0.7});
    // The balls share a row and cross one another's paths, but their mask leaves out their own
    // category, so they meet only the walls and the post.
    const auto throwBall = [&](double x, double speed, double restitution) -> PhysicsBody& {
        PhysicsBody& ball = world.addCircle(scene().add({.at = {x, 400}}), 21, {.restitution = restitution},
                                            {.category = 1, .mask = 2});
        ball.setMass(10);
        ball.setVelocity({speed, 0});
        return ball;
    };
    const PhysicsBody& atWall = throwBall(200, 300, 1);
    const PhysicsBody& atPost = throwBall(300, -200, 1);
    const PhysicsBody& soft = throwBall(350, -250, 0.5);
    // Long enough for each ball to bounce once; the last touches at about 0.88 s. The speeds
    // become 300 * 0.4 = 120, 200 * 0.7 = 140 and 250 * 0.7 * 0.5 = 87.5.
    driver.runFor(1.2);
    EXPECT_NEAR(atWall.getVelocity().x, -120, 0.01);
    EXPECT_NEAR(atPost.getVelocity().x, 140, 0.01);
    EXPECT_NEAR(soft.getVelocity().x, 87.5, 0.01);
}

TEST_F(Physics, ANodeFollowsItsBodyWhichEndsWithIt) {
    scene().getPhysicsWorld().setGravity({0, -400});
    Node& node = scene().add({.at = {0, 500}});
    const Handle<PhysicsBody> body = scene().getPhysicsWorld().addCircle(node, 21, {});
    body->setAngularVelocity(toRadians(90));
    driver.runFor(1);
    // Falling for 1 s covers 400 / 2 = 200 points. Moving in sixtieths of a second can miss that
    // by about 3.3, which the tolerance allows for.
    EXPECT_NEAR(node.getPosition().y, 300, 4);
    // Bodies turn anticlockwise in radians, nodes clockwise in degrees, hence the change of sign.
    EXPECT_NEAR(node.getRotation(), -90, 0.01);
    node.remove();
    driver.step();
    EXPECT_FALSE(body);
}

}  // namespace hexwick
