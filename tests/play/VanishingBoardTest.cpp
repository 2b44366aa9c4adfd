// A rush takes its board away whenever it is beaten, whatever is still going on there.
#include "app/boards/Board.h"
#include "app/items/Item.h"
#include "play/BoardAudit.h"
#include "play/Play.h"

namespace hexwick {
namespace {

// Each start function only sets its effect going; the test decides how long the board lives
// afterwards.
struct Effect {
    const char* name;
    const char* layout;
    void (*start)(Play&);
};

// Uses put and not land, so what follows from the shot is still pending when the board is taken
// away. {2, 2} touches {1, 2} and {1, 3}.
void landBeside(Play& play) {
    play.put('m', {2, 2});
}

constexpr Effect EFFECTS[] = {
    {"chained lanes", "hQjQk", landBeside},
    {"chained pufferfish", "hUUjk", landBeside},
    {"extra time", "hYj", landBeside},
    {"poison and a chameleon", "hOPj", landBeside},
    {"a splitting starfish", "hTj", landBeside},
    {"ink and a pearl", "hWjZ",
     [](Play& play) {
         for (const int col : {6, 8, 10, 11}) play.put('m', {1, col});
     }},
    {"a beam", "hhjh",
     [](Play& play) {
         play.touch(Item::make(ItemType::TONGSE), {1, 2});
     }},
    {"a swallowed torpedo", "hSj",
     [](Play& play) {
         play.touch(Item::make(ItemType::YULEI), {1, 2});
     }},
};

TEST(VanishingBoard, LeavesNothingBehindThatReachesTheNextOne) {
    constexpr const char* NEXT = "hhjhk;hjhk";
    Play play;
    // Makes canGainTime true for the boards, so time added late would show in addedTime.
    play.scene.isTimed = true;
    const auto lay = [&](const char* layout) {
        play.start(Board::make(play.scene, {.gameBubbleTable = Layout(layout)}));
    };
    for (const Effect& effect : EFFECTS) {
        // Five lifetimes with two gaps give ten rounds per effect, from removal right after the
        // start to 2.4 seconds later.
        for (const double lifetime : {0.0, 0.3, 0.58, 1.0, 2.4}) {
            for (const double gap : {0.0, 0.7}) {
                SCOPED_TRACE(testing::Message()
                             << effect.name << " for " << lifetime << " s, then no board for " << gap);
                lay(effect.layout);
                effect.start(play);
                play.runFor(lifetime);
                play.board().remove();
                const auto figures = [&] {
                    return std::tuple(play.score(), play.scene.combo, play.scene.addedTime);
                };
                // Taken after the removal, so what the effect earned while its board lived is
                // allowed and anything later is not.
                const auto before = figures();
                play.runFor(gap);
                // With a gap of 0 the next board is laid before another step has run.
                lay(NEXT);
                play.settle();
                EXPECT_EQ(play.rows(), NEXT);
                EXPECT_TRUE(isAtRest(play.board()));
                EXPECT_EQ(figures(), before);
                play.board().remove();
                play.step();
                // The step before this lets the removal finish. Any node an effect left in the
                // scene fails here, and the next round starts from a bare scene.
                ASSERT_TRUE(play.scene.getChildren().empty());
            }
        }
    }
}

}  // namespace
}  // namespace hexwick
