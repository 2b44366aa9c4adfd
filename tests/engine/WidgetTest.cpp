#include <optional>
#include <vector>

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

    /// A strip of three cells a page at the lower left corner, 300 points wide, and its first cell.
    struct Strip {
        PagedStrip& view;
        const Node& firstCell;

        /// How far its cells have gone by.
        double getOffset() const { return -firstCell.getTouchRect().x; }
    };

    Strip addStrip(int pages) {
        auto& view = scene().add<PagedStrip>({}, Size{300, 100}, 3);
        const Node& firstCell = view.addCell();
        fill(view, pages * 3 - 1);
        return {view, firstCell};
    }

    /// Turns the wheel by each of `turns` notches over the strip, a frame apart.
    void turnOverStrip(const std::vector<double>& turns) {
        for (const double turn : turns) driver.turnWheel({150, 50}, {0, turn});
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

TEST_F(Widgets, AWheelNotchScrollsAsADragOfItsLengthWould) {
    struct Case {
        Vec2 turn;
        double listUp;     ///< How far a finger going up drags the list as far.
        double stripLeft;  ///< How far a finger going left drags the strip as far.
        double rise;       ///< Of the list's first row.
        int page;          ///< Of the strip, which has two.
        int turns = 1;     ///< Of the wheel, a frame apart.
    };
    for (const Case& c :
         {Case{{0, -1}, 60, 60, 60, 2}, Case{{0, -0.5}, 30, 30, 30, 1}, Case{{0, -4}, 240, 240, 150, 2},
          Case{{0, 1}, -60, -60, 0, 1}, Case{{1, 0}, 0, 60, 0, 2}, Case{{-1, 0}, 0, -60, 0, 1},
          Case{{0, -0.1}, 120, 120, 120, 2, 20}, Case{{0.05, 0}, 0, 60, 0, 2, 20}}) {
        SCOPED_TRACE(testing::Message() << c.turns << " x " << c.turn.x << ", " << c.turn.y);
        std::vector<std::pair<double, int>> seen;
        for (const bool isWheel : {true, false}) {
            auto& list = scene().add<ScrollList>({}, Size{200, 250}, 100);
            const Node& firstRow = list.addCell();
            fill(list, 3);
            auto& strip = scene().add<PagedStrip>({.at = {0, 300}}, Size{300, 100}, 3);
            fill(strip, 5);
            const std::pair<Vec2, Vec2> moves[] = {{{100, 125}, {0, c.listUp}},
                                                   {{150, 350}, {-c.stripLeft, 0}}};
            for (const auto& [middle, drag] : moves) {
                if (isWheel) {
                    for (int turn = 0; turn < c.turns; ++turn) driver.turnWheel(middle, c.turn);
                } else if (drag != Vec2{}) {
                    driver.drag(middle - drag / 2, middle + drag / 2);
                }
            }
            driver.runFor(1);
            seen.emplace_back(firstRow.getTouchRect().top() - 250, strip.getPage());
            list.remove();
            strip.remove();
        }
        EXPECT_EQ(seen.front(), std::pair(c.rise, c.page));
        EXPECT_EQ(seen.back(), seen.front());
    }
}

TEST_F(Widgets, AWheelThatRestsEndsItsDragAndTheNextTurnBeginsAnother) {
    // Half notches on, as a trackpad turns: only two in one drag turn a page.
    struct Case {
        std::vector<double> gaps;  ///< Seconds from each half notch to the next.
        int page;
    };
    for (const Case& c : {Case{{STEP_TIME, STEP_TIME, STEP_TIME}, 2}, Case{{0.1}, 2}, Case{{0.3}, 1},
                          Case{{STEP_TIME, 0.5, STEP_TIME}, 3}}) {
        SCOPED_TRACE(testing::Message()
                     << c.gaps.size() + 1 << " half notches, the first two " << c.gaps.front() << " s apart");
        const Strip strip = addStrip(4);
        turnOverStrip({-0.5});
        for (const double gap : c.gaps) {
            driver.runFor(gap - STEP_TIME);
            turnOverStrip({-0.5});
        }
        driver.runFor(1);
        EXPECT_EQ(strip.view.getPage(), c.page);
        strip.view.remove();
    }
}

TEST_F(Widgets, AWheelCountsOnlyTheTravelThatItsCellsMake) {
    // Turns back past the first page or the list's top, or on past the last page, move nothing and are lost.
    struct Case {
        int startPage;  ///< Of the strip, which has two; the list starts at its top.
        double turn;    ///< Of the wheel, in notches: so many times, then so many times the other way.
        int times;
        int timesBack;
        int page;
        double rise;  ///< Of the list's first row.
    };
    for (const Case& c :
         {Case{1, 1, 1, 1, 2, 60}, Case{1, 0.5, 2, 2, 2, 60}, Case{2, -1, 3, 2, 1, 30},
          Case{2, -0.5, 6, 4, 1, 30}, Case{1, 1, 5, 2, 2, 120}, Case{1, 0.5, 10, 4, 2, 120}}) {
        SCOPED_TRACE(testing::Message() << c.times << " and " << c.timesBack << " x " << c.turn);
        auto& list = scene().add<ScrollList>({.at = {0, 300}}, Size{200, 250}, 100);
        const Node& firstRow = list.addCell();
        fill(list, 3);
        const Strip strip = addStrip(2);
        strip.view.slideToPage(c.startPage);
        driver.runFor(1);
        for (int time = 0; time < c.times + c.timesBack; ++time) {
            const double turn = time < c.times ? c.turn : -c.turn;
            driver.turnWheel({100, 425}, {0, turn});
            turnOverStrip({turn});
        }
        driver.runFor(1);
        EXPECT_EQ(strip.view.getPage(), c.page);
        EXPECT_EQ(strip.getOffset(), (c.page - 1) * 300);
        EXPECT_EQ(firstRow.getTouchRect().top() - 550, c.rise);
        list.remove();
        strip.view.remove();
    }
}

TEST_F(Widgets, AWheelNotchSlidesOnAsSoonAsAFingerDragOfItsLengthWould) {
    // Finer turns wait for the wheel to rest, 0.15 s, unless a finger presses.
    constexpr int REST = 9;  ///< In steps.
    struct Case {
        const char* gesture;
        std::vector<double> turns;  ///< Of the wheel, a frame apart; none for the finger's drag of 60 points.
        bool isPressing;
        int lag;  ///< Steps after the finger's drag that the page is reached in.
    };
    std::optional<int> fingerSteps;
    for (const Case& c : {Case{"a finger drag", {}, false, 0}, Case{"a notch", {-1}, false, 0},
                          Case{"half notches", {-0.5, -0.5}, false, REST},
                          Case{"half notches and a press", {-0.5, -0.5}, true, 0}}) {
        SCOPED_TRACE(c.gesture);
        const Strip strip = addStrip(3);
        if (c.turns.empty()) driver.drag({200, 50}, {140, 50});
        turnOverStrip(c.turns);
        if (c.isPressing) driver.press({150, 50});
        int steps = 1;  // The last event's.
        for (; strip.getOffset() < 300 && steps < 120; ++steps) driver.step();
        if (!fingerSteps) fingerSteps = steps;
        EXPECT_EQ(steps, *fingerSteps + c.lag);
        if (c.isPressing) driver.release({150, 50});
        driver.runFor(1);
        EXPECT_EQ(strip.view.getPage(), 2);
        strip.view.remove();
    }
}

TEST_F(Widgets, AWheelTakesTheCellsFromASlideAndGivesThemUpToAnArrow) {
    const Strip strip = addStrip(4);
    driver.drag({200, 50}, {140, 50});
    driver.step();
    turnOverStrip({-0.5});
    const double held = strip.getOffset();
    driver.runFor(0.1);
    EXPECT_EQ(strip.getOffset(), held);
    driver.runFor(1);
    EXPECT_EQ(strip.getOffset(), 300);

    // An arrow turns the page on from page 2, and the half notch that the wheel began with counts for
    // nothing.
    turnOverStrip({-0.5});
    strip.view.slideToPage(strip.view.getPage() + 1);
    driver.runFor(1);
    EXPECT_EQ(strip.view.getPage(), 3);
    EXPECT_EQ(strip.getOffset(), 600);
}

TEST_F(Widgets, AFingerDragTakesTheCellsFromTheWheel) {
    // A press, the wheel, then a drag of 90 points on: once the finger drags, the cells follow it alone, and
    // its release turns one page.
    struct Case {
        std::vector<double> turns;  ///< Half notches leave the wheel's drag waiting; a notch slides at once.
        int pages;
    };
    for (const Case& c : {Case{{-0.5, -0.5}, 3}, Case{{-1}, 2}}) {
        SCOPED_TRACE(testing::Message() << c.turns.size() << " turns");
        const Strip strip = addStrip(c.pages);
        driver.press({200, 50});
        turnOverStrip(c.turns);
        std::vector<double> ahead;  ///< Of the cells' offset over the finger's travel, once it drags.
        for (double travel = 9; travel <= 90; travel += 9) {
            driver.moveFinger({200 - travel, 50});
            if (travel >= 12) ahead.push_back(strip.getOffset() - travel);
        }
        EXPECT_THAT(ahead, testing::Each(ahead.front()));
        driver.release({110, 50});
        driver.runFor(1);
        EXPECT_EQ(strip.view.getPage(), 2);
        EXPECT_EQ(strip.getOffset(), 300);
        strip.view.remove();
    }
}

TEST_F(Widgets, AWheelScrollsNothingBehindWhatAPressWouldNotReach) {
    auto& strip = scene().add<PagedStrip>({}, Size{300, 100}, 3);
    fill(strip, 5);
    auto& card = scene().add<Node>({.at = {0, 50}, .z = 1, .anchor = Anchor::BOTTOM_LEFT}, Size{300, 50});
    card.setTouchEnabled(true);
    driver.turnWheel({150, 75}, {0, -1});
    driver.runFor(1);
    EXPECT_EQ(strip.getPage(), 1);

    card.setSwallowing(false);
    driver.turnWheel({150, 75}, {0, -1});
    driver.runFor(1);
    EXPECT_EQ(strip.getPage(), 2);
}

}  // namespace hexwick
