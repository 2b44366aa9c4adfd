/*
 * Checks which nodes a touch reaches, in what order, and which of them hear the rest of it.
 * Handlers note what they receive in the fixture's events, so the order of that list is the order
 * of delivery. A handler that returns true claims the touch and gets its later phases; one that
 * returns false hears no more of it.
 */
#include "engine/EngineFixture.h"

namespace hexwick {
namespace {

class Touches : public EngineFixture {
protected:
    /// A square of 100 around (100, 100) that notes what it is sent.
    Node& addPad(Node& parent, const std::string& name, int z, bool claims = true) {
        Node& pad = parent.add<Node>({.at = {100, 100}, .z = z}, Size{100, 100});
        // The phase's number picks its letter, so the letters must stay in the order of the enum.
        pad.setTouchHandler([this, name, claims](const Touch& touch) {
            events.push_back(name + " " + "BMEC"[static_cast<int>(touch.phase)]);
            return claims;
        });
        return pad;
    }
};

}  // namespace

using testing::ElementsAre;

TEST_F(Touches, GoFrontToBackUntilOneSwallowsAndStayWithTheClaimants) {
    addPad(scene(), "covered", 0);
    addPad(scene(), "sharer", 2).setSwallowing(false);
    addPad(scene(), "refuser", 2, false);
    addPad(addPad(scene(), "swallower", 1), "behind its parent", -1);
    addPad(scene(), "off", 3).setTouchEnabled(false);
    addPad(scene(), "hidden", 3).setVisible(false);
    // The press is on the pads' very corner, which counts as inside. The sharer and the refuser
    // have the same z, and the one added later is in front. The drag ends far outside the pads,
    // but the claimants still hear of it.
    driver.drag({150, 150}, {400, 400}, 1);
    EXPECT_THAT(events, ElementsAre("refuser B", "sharer B", "swallower B", "sharer M", "swallower M",
                                    "sharer E", "swallower E"));
}

TEST_F(Touches, ANodeWithoutASizeIsHitWhereItsShownChildrenAre) {
    // Doubled and turned clockwise, the shown child's place (0, 50) becomes (100, 0), so it covers
    // x from 280 to 320. The hidden child would lie around 100.
    Node& group = scene().add({.at = {200, 200}, .scale = 2, .rotation = 90});
    group.add<Node>({.at = {0, 50}}, Size{20, 20});
    group.add<Node>({.at = {0, -50}}, Size{20, 20}).setVisible(false);
    group.setTouchHandler(
        [this](const Touch& touch) { return events.push_back(std::to_string(int(touch.point.x))), false; });
    for (const int x : {100, 200, 279, 281, 319, 321}) driver.tap({x, 200});
    EXPECT_THAT(events, ElementsAre("281", "319"));
}

TEST_F(Touches, AreCancelledWhenTheGameLeavesTheScreen) {
    addPad(scene(), "pad", 0);
    running.setLifeCycleListener([this](LifeCycle) { events.emplace_back("notice"); });
    driver.press({100, 100});
    running.notify(LifeCycle::Background);
    // A repeated notice changes nothing, and the release below belongs to a touch that was already
    // cancelled.
    running.notify(LifeCycle::Background);
    driver.release({100, 100});
    EXPECT_THAT(events, ElementsAre("pad B", "pad C", "notice"));
}

}  // namespace hexwick
