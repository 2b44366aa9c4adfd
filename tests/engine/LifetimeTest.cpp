/*
 * Checks what happens to nodes, their timers and actions when they are removed, detached or
 * replaced along with their scene, even from inside their own callbacks. Callbacks write words
 * into the fixture's events, so the final list shows both what ran and what was rightly left out.
 * Handles tell whether a node still exists.
 */
#include "engine/EngineFixture.h"

namespace hexwick {
namespace {

enum class Caller { Action, Touch, Frame };
enum class Victim { Itself, Parent, Scene };

struct Ticker : Node {
    explicit Ticker(Callback onTick) : Node({100, 100}), onTick(std::move(onTick)) {}
    void onFrameUpdate(double /*dt*/) override { onTick(); }
    Callback onTick;
};

struct NoticingScene : Scene {
    explicit NoticingScene(std::vector<std::string>& events) : events(events) {}
    void onEnter() override { events.emplace_back("enter"); }
    void onEnterTransitionFinish() override { events.emplace_back("shown"); }
    void onBackKey() override { events.emplace_back("back"); }
    std::vector<std::string>& events;
};

// Runs for each pair of caller and victim, nine in all.
class Removal : public EngineFixture, public testing::WithParamInterface<std::tuple<Caller, Victim>> {};

}  // namespace

using testing::ElementsAre;
using Lifetime = EngineFixture;

TEST_P(Removal, FromInsideACallbackEndsAllThatTheNodeHadPlanned) {
    const auto [caller, victim] = GetParam();
    Node& parent = scene().add();
    // Declared ahead of the callback, which needs the node, while the node needs the callback to
    // be built.
    Handle<Ticker> node;
    const Callback strike = [&, victim = victim] {
        // The reference is taken before the removal, so the lines after it do not depend on the
        // handle.
        Node& self = *node;
        if (victim == Victim::Itself) self.remove();
        if (victim == Victim::Parent) parent.remove();
        if (victim == Victim::Scene) running.stage().replaceScene(std::make_unique<Scene>());
        self.setPosition({1, 1});  // Its memory is still good.
        self.after(0, note("started when gone"));
        events.emplace_back("struck");
    };
    node = parent.add<Ticker>({}, strike);
    node->after(0.5, note("delayed"));
    // The last call is due 0.02 s after the strike, well within the second that the test runs, so
    // a sequence that outlived its node would show.
    if (caller == Caller::Action) node->run(sequence(wait(0), call(strike), wait(0.02), call(note("next"))));
    if (caller == Caller::Frame) node->scheduleUpdate();
    if (caller == Caller::Touch) node->setTouchHandler([&](const Touch&) { return strike(), true; });

    driver.tap({10, 10});
    driver.runFor(1);
    // A second "struck" would mean that a later frame or the end of the tap still reached the
    // node.
    EXPECT_THAT(events, ElementsAre("struck"));
    EXPECT_FALSE(node);
}

INSTANTIATE_TEST_SUITE_P(Lifetime, Removal,
                         testing::Combine(testing::Values(Caller::Action, Caller::Touch, Caller::Frame),
                                          testing::Values(Victim::Itself, Victim::Parent, Victim::Scene)));

TEST_F(Lifetime, ADetachedNodeKeepsItsHandlesAndGoesOnUnderItsNextParent) {
    Node& first = scene().add();
    const Handle<Node> node = first.add();
    node->run(moveBy(1, {60, 0}));
    driver.step(30);
    // The move is half done, at 30 of 60 points. It stands still for the 30 steps outside a scene
    // and does its other half under the new parent.
    std::unique_ptr<Node> held = detach(*node);
    first.remove();
    driver.step(30);
    EXPECT_NEAR(node->getPosition().x, 30, 1e-9);
    scene().addChild(std::move(held));
    driver.step(30);
    EXPECT_NEAR(node->getPosition().x, 60, 1e-9);
}

TEST_F(Lifetime, TheOldSceneLastsHalfTheFadeAndNoInputArrivesUntilItsEnd) {
    const Handle<Scene> old = scene();
    old->after(0.1, note("old scene"));
    running.timers().after(0.2, note("timer"));
    running.stage().replaceScene(std::make_unique<NoticingScene>(events), {.seconds = 0.6});
    // The fade takes 36 steps, so the old scene is there after 17 and gone after 18. Its own
    // timer, due at step 6, stays silent, while the engine's, due at step 12, runs.
    driver.step(17);
    EXPECT_TRUE(old);
    driver.step();
    EXPECT_FALSE(old);
    driver.step(17);
    // After 35 of the 36 steps this key is too early and is lost; the next one arrives after
    // "shown".
    driver.backKey();
    driver.backKey();
    EXPECT_THAT(events, ElementsAre("enter", "timer", "shown", "back"));
}

}  // namespace hexwick
