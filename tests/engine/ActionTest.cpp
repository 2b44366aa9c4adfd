/*
 * Checks how actions on scene nodes pass time. The fixture's driver moves the engine on by steps
 * or seconds, note() records a name in events when it is called, and the tests compare those
 * records or the node's position. They cover due times, left-over time, easing, and stopping from
 * within an action.
 */
#include "engine/EngineFixture.h"

namespace hexwick {

using testing::ElementsAre;
using Actions = EngineFixture;

TEST_F(Actions, FallDueOnTheirExactStepInTheOrderStarted) {
    Node& first = scene().add();
    Node& second = scene().add();
    // In floating point 0.1 + 0.2 is slightly more than 0.3, yet both must fall due on step 18.
    // The second node's action was started first, so it goes first, whatever the order of the
    // nodes.
    second.run(sequence(wait(0.1), wait(0.2), call(note("started first"))));
    first.after(0.3, note("started second"));
    driver.step(17);
    EXPECT_THAT(events, ElementsAre());
    driver.step();
    EXPECT_THAT(events, ElementsAre("started first", "started second"));
}

TEST_F(Actions, CarryLeftOverTimeThroughSequencesAndLoops) {
    int rounds = 0;
    Node& node = scene().add();
    // A move of 0.025 s takes one and a half steps of 1/60 s. If the rest of a step were lost,
    // each round would take two steps and 10 s would give 300 rounds, not 400.
    node.run(repeatForever(sequence(moveBy(0.025, {1, 0}), call([&] { ++rounds; }))));
    driver.runFor(10);
    EXPECT_EQ(rounds, 400);
    EXPECT_NEAR(node.getPosition().x, 400, 1e-3);
}

TEST_F(Actions, ReadTheirStartWhenTheyFirstRunInAScene) {
    auto loose = std::make_unique<Node>();
    loose->run(moveTo(1, {100, 0}));
    // The node is in no scene yet, so these 5 s don't count. The move starts from 50 once the node
    // is added, and is at 75 halfway.
    driver.runFor(5);
    Node& node = scene().addChild(std::move(loose), {.at = {50, 0}});
    driver.runFor(0.5);
    EXPECT_NEAR(node.getPosition().x, 75, 1e-9);
    driver.runFor(0.5);
    EXPECT_EQ(node.getPosition(), Vec2(100, 0));
}

TEST_F(Actions, MovesAddUpAndTheSameValueRunsAfreshEachTime) {
    Node& node = scene().add();
    // One action value is run by two owners at overlapping times, so its progress can't be kept in
    // the value itself. Three nudges of 10 and the eased 7 must add up.
    const Action nudge = moveBy(0.2, {10, 0});
    node.run(repeat(2, nudge));
    node.run(sequence(wait(0.1), nudge));
    node.run(sineOut(moveBy(0.3, {0, 7})));
    driver.runFor(1);
    EXPECT_LT(distance(node.getPosition(), {30, 7}), 1e-9);
}

TEST_F(Actions, AnElasticSpawnOvershootsAndSettles) {
    Node& node = scene().add();
    // The easing goes beyond the target and swings back below it. The call must still happen once,
    // although progress passes its end more than once.
    node.run(elasticOut(spawn(moveTo(1, {100, 0}), scaleTo(1, 2), call(note("once")))));
    driver.runFor(0.15);
    EXPECT_GT(node.getPosition().x, 120);
    driver.runFor(0.15);
    EXPECT_LT(node.getScale().x, 2);
    driver.runFor(0.7);
    EXPECT_LT(distance(node.getPosition(), {100, 0}), 1e-9);
    EXPECT_EQ(node.getScale(), Vec2(2, 2));
    EXPECT_THAT(events, ElementsAre("once"));
}

TEST_F(Actions, StopFromInsideThemselvesAndWaitWhilePaused) {
    Node& node = scene().add();
    ActionHandle own;
    // The lambda uses the handle that run() is just about to return, so the action must not start
    // inside run().
    own = node.run(sequence(call([&] { own.stop(); }), call(note("after stop"))));
    node.run(sequence(call([&] {
                          // This ends the sequence that is running it, but not the timer started
                          // on the next line. That timer then stands still while the node is
                          // paused and needs its full 0.1 s afterwards.
                          node.stopAllActions();
                          node.after(0.1, note("started anew"));
                          node.setPaused(true);
                      }),
                      call(note("after stop all"))));
    driver.runFor(1);
    EXPECT_THAT(events, ElementsAre());
    node.setPaused(false);
    driver.runFor(0.1);
    EXPECT_THAT(events, ElementsAre("started anew"));
    EXPECT_FALSE(own.isRunning());
}

TEST_F(Actions, AnEndlessLoopOfNoTimeRunsOnceAStep) {
    // Such a loop uses up no time, so without a limit of one round a step it would never give
    // control back.
    scene().run(repeatForever(call(note("round"))));
    driver.step(3);
    EXPECT_EQ(events.size(), 3);
}

}  // namespace hexwick
