#include "engine/EngineFixture.h"
#include "engine/widgets/PagedStrip.h"

namespace hexwick {
namespace {

class Widgets : public EngineFixture {
protected:
    /// Cells that note their number when a touch ends on them.
    void fill(ScrollView& view, int count) {
        for (int i = 1; i <= count; ++i) {
            view.addCell().setTouchHandler([this, i](const Touch& touch) {
                if (touch.phase == TouchPhase::Ended) events.push_back(std::to_string(i));
                return true;
            });
        }
    }
};

}  // namespace

using testing::ElementsAre;

TEST_F(Widgets, AStripPassesTapsOnKeepsDragsAndRestsOnWholePages) {
    auto& strip = scene().add<PagedStrip>({.at = {60, 100}}, Size{300, 100}, 3);
    fill(strip, 5);
    driver.drag({300, 150}, {295, 150});
    driver.tap({400, 150});  // The fourth cell lies here, clipped.
    driver.drag({300, 150}, {270, 150});
    EXPECT_EQ(strip.getPage(), 1);

    driver.drag({300, 150}, {200, 150});
    driver.runFor(1);
    driver.tap({65, 150});
    strip.slideToPage(3);
    EXPECT_EQ(strip.getPage(), 2);
    EXPECT_THAT(events, ElementsAre("3", "4"));
}

TEST_F(Widgets, AListStartsAtItsTopAndStopsAtItsLastRow) {
    fill(scene().add<ScrollList>({}, Size{200, 250}, 100), 4);
    driver.tap({50, 240});
    driver.drag({50, 10}, {50, 700});
    driver.tap({50, 5});
    driver.tap({50, 240});
    EXPECT_THAT(events, ElementsAre("1", "4", "2"));
}

}  // namespace hexwick
