// Each special bubble's rule, through the real turn.
#include <functional>
#include <set>

#include "app/attach/AttachHaiXing.h"
#include "app/bubbles/Bubble.h"
#include "app/items/Item.h"
#include "play/Play.h"

namespace hexwick {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Reads what the cell counts as at this moment. A starfish makes that R whatever bubble lies
// beneath, and a lifted cloud or thawed ice makes it the plain colour, although rows() goes on
// printing the covered letter.
BubbleTypeCode valueAt(const Play& play, RowCol cell) {
    return play.board().getGameBoard()[cell].value;
}

void bomb(Play& play, RowCol cell) {
    play.put(Item::make(ItemType::ZHADAN), cell);
    play.settle();
}

/// A turn that disturbs nothing: the shot lands far to the right, and is taken away again.
void passTurn(Play& play) {
    // Column 11 and the cells around it must be free in the layout, or the shot could match or
    // thaw something. It is destroyed directly, so no burst takes place beside other bubbles.
    play.put('n', {1, 11});
    play.board().getGameBoard()[{1, 11}].bubble->onDestory(play.scene);
    play.settle();
}

TEST(Shell, SurvivesItsFirstBurst) {
    Play play{"Ah"};
    play.land('h', {1, 3});
    // The shell matches as an h, since the group would otherwise have only two bubbles. It
    // outlives this burst and scores nothing: the 20 points are those of the two plain h.
    EXPECT_EQ(play.rows(), "A");
    EXPECT_EQ(play.score(), 20);
    // Two more h are needed to make a group of three again, and this second burst takes the shell
    // as well.
    play.land('h', {1, 2});
    play.land('h', {1, 3});
    EXPECT_EQ(play.rows(), "");
}

// The covered bubble falls instead of bursting. The cover does not hold it back, and its sound
// must play exactly once.
TEST(Cover, BreaksWithItsSoundAsItsBubbleFalls) {
    const std::pair<std::string, AudioSoundName> covers[] = {{"h;A", AudioSoundName::bubbleHardRemove},
                                                             {"h;a", AudioSoundName::bubbleYunRemove},
                                                             {"h;H", AudioSoundName::bubbleIceBreak}};
    for (const auto& [layout, sound] : covers) {
        Play play{layout};
        cutFrom(play, 2);
        play.settle();
        EXPECT_EQ(play.scene.dropped.size(), 1U) << layout;
        EXPECT_EQ(play.countPlayed(sound), 1) << layout;
    }
}

TEST(Cloud, LiftsBeforeTheShotBesideItMatchesAndWhenANeighbourPops) {
    Play beside{"a.a"};
    // Under both clouds lies an h. Only if they lift before the match is counted do the three make
    // a group.
    beside.land('h', {1, 2});
    EXPECT_EQ(beside.rows(), "");

    Play behind{"aahh"};
    behind.land('h', {1, 5});
    EXPECT_EQ(behind.rows(), "aa");
    // The cloud at (1, 2) stood beside the first popped h and has lifted, while the one behind it
    // has not. rows() shows both as a, so the cells' values have to tell them apart.
    EXPECT_EQ(valueAt(behind, {1, 1}), 'a');
    EXPECT_EQ(valueAt(behind, {1, 2}), 'h');

    // Still covered, its colour stays one that the launcher deals.
    Play covered{"a.j"};
    passTurn(covered);
    EXPECT_THAT(covered.board().getBubbleTypeTable(), ElementsAre('h', 'j'));
}

TEST(Ice, ThawsForThreeTurnsAndTakesTwoBlasts) {
    Play play{"Hh"};
    // An m beside the ice thaws it without matching anything.
    play.land('m', {2, 1});
    for (int turn = 0; turn < 3; ++turn) {
        // Read before each turn: the ice is thawed after the landing and after one and two more
        // turns, and the third freezes it again.
        EXPECT_EQ(valueAt(play, {1, 1}), 'h') << turn;
        passTurn(play);
    }
    EXPECT_EQ(valueAt(play, {1, 1}), 'H');

    // Not beside it, but its neighbour pops after the turn: it too freezes again three turns on.
    Play popped{"Hhh"};
    // The three plain h burst without the ice, which counts as no h while it is frozen.
    popped.land('h', {1, 4});
    EXPECT_EQ(popped.rows(), "H");
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(valueAt(popped, {1, 1}), 'h') << turn;
        passTurn(popped);
    }
    EXPECT_EQ(valueAt(popped, {1, 1}), 'H');

    Play blasted{"H"};
    // The first blast only thaws the ice, so the same blast has to come twice to remove it.
    bomb(blasted, {1, 2});
    EXPECT_EQ(blasted.rows(), "H");
    bomb(blasted, {1, 2});
    EXPECT_EQ(blasted.rows(), "");

    // A lane takes the ice with nothing popping beside it: the blast alone thaws it, for three turns too.
    Play lane{"QH"};
    lane.board().removeBubble({1, 1}, RemoveQueue::Scored);
    lane.settle();
    EXPECT_EQ(lane.rows(), ".H");
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(valueAt(lane, {1, 2}), 'h') << turn;
        passTurn(lane);
    }
    EXPECT_EQ(valueAt(lane, {1, 2}), 'H');
}

TEST(Poison, CostsThreeShotsEvenWhenItBurstsButNoneInFeverTime) {
    const struct {
        int budget;
        bool fever;
        int left, fromLauncher;
    } cases[] = {{10, false, 7, 0}, {2, false, 0, 1}, {0, false, 0, 3}, {5, true, 5, 0}};
    for (const auto& [budget, fever, left, fromLauncher] : cases) {
        Play play{"hO"};
        play.scene.budget = budget;
        play.scene.heroMode = fever;
        // The poison bubble matches as an h and bursts with the group, and the shots are charged
        // all the same.
        play.land('h', {1, 3});
        EXPECT_EQ(play.rows(), "");
        EXPECT_EQ(play.scene.budget, left);
        EXPECT_EQ(play.scene.takenFromLauncher, fromLauncher);
    }
}

TEST(Chameleon, TakesAnotherColourEveryTurnIfThereIsOne) {
    Play play{"P.n.h"};
    for (int turn = 0; turn < 24; ++turn) {
        const BubbleTypeCode before = valueAt(play, {1, 1});
        passTurn(play);
        // Only n and h are on offer, and the present colour is excluded, so the value must
        // alternate. The n of the passing turn is no extra colour.
        EXPECT_EQ(valueAt(play, {1, 1}), before == 'h' ? 'n' : 'h');
    }
    Play alone{"P.n"};
    passTurn(alone);
    // With n as the only colour there is nothing to change to, and the chameleon keeps it.
    EXPECT_EQ(valueAt(alone, {1, 1}), 'n');

    // Never one that has left the board.
    Play gone{"P.n.h.i"};
    // The only i leaves the board before the first turn, so i must never be drawn afterwards.
    gone.board().removeBubble({1, 7}, RemoveQueue::NoScore);
    for (int turn = 0; turn < 12; ++turn) {
        passTurn(gone);
        EXPECT_NE(valueAt(gone, {1, 1}), 'i') << turn;
    }
}

TEST(Electric, ClearsItsRowAndFiresTheOthersThereOnce) {
    Play play{"hhhhhhh;QijQik;m"};
    // The n at (3, 2) touches the electric bubble at (2, 1), which fires without any match.
    play.put('n', {3, 2});
    play.runFor(0.5);
    // The electric bubble leaves its cell at once, but after half a second its lane has not yet
    // cleared the row, and the board must not pass for settled.
    EXPECT_EQ(play.rows(), "hhhhhhh;.ijQik;mn");
    EXPECT_FALSE(play.board().isSettled());
    play.settle();
    EXPECT_EQ(play.rows(), "hhhhhhh");
    EXPECT_EQ(play.countPlayed(AudioSoundName::bubbleDianCiBaoZha), 2);
    EXPECT_EQ(play.scene.combo, 2);  // The landing and the first lane; the second found nothing.
    // The two i, the j and the k of the row pop at combo 2 for 15 each. The electric bubbles
    // themselves, and the m and n that fall, add nothing.
    EXPECT_EQ(play.score(), 4 * 15);
    EXPECT_TRUE(play.board().isSettled());
}

TEST(Electric, FiresInPlaceWhenItIsCutLoose) {
    Play play{"hh...jj;Q....j"};
    // The burst takes what the electric bubble hung on. The j at (2, 6) still hangs on the two j
    // above it, so only the lane can have removed it.
    play.land('h', {1, 3});
    EXPECT_EQ(play.rows(), ".....jj");
    EXPECT_EQ(play.scene.dropped, "");
}

TEST(Electric, OnATurnedBoardClearsWhatIsLevelOnTheScreen) {
    Play play{"..h;.hh;.Qumm", LevelType::Rotating};
    // Without its updates the wheel cannot turn on, and the angle set here holds while the lane is
    // chosen.
    play.board().unscheduleUpdate();
    play.board().getBatch().setRotation(60);
    Grid& grid = play.board().getGameBoard();
    RowColTable level;
    RowCol electric;
    for (const RowCol cell : grid.list(Cells::Occupied)) {
        if (grid[cell].value == 'Q') electric = cell;
    }
    // The expected lane is worked out from screen heights, within one point of the electric
    // bubble. This has to happen before it fires, as the grid changes then.
    for (const RowCol cell : grid.list(Cells::Occupied)) {
        const double rise =
            play.board().getScreenPosition(cell).y - play.board().getScreenPosition(electric).y;
        if (std::abs(rise) < 1) level.add(cell);
    }
    RowColTable expected = grid.list(Cells::Occupied);
    expected.minusTable(level);
    ASSERT_EQ(level.getLength(), 3);
    play.board().removeBubble(electric, RemoveQueue::Scored);
    play.settle();
    EXPECT_EQ(grid.list(Cells::Occupied), expected);
}

TEST(Pufferfish, BlowsItsNeighboursOutwardAfterItsBangAndCountsForTheGoalAtOnce) {
    Play play{"hUj.k"};
    play.put('m', {2, 2});
    // The cells are empty and the goal has counted as soon as the shot has landed, while the
    // bubbles themselves fall only after the bang.
    EXPECT_EQ(play.rows(), "....k");
    EXPECT_EQ(play.target(), 10);
    play.runFor(0.55);
    EXPECT_EQ(play.scene.dropped, "");
    play.settle();
    EXPECT_EQ(play.scene.dropped, "mjh");
    // The falls are recorded in the order m, j, h. The j stood to the right of the pufferfish and
    // the h to its left, so each flies away from it.
    EXPECT_GT(play.scene.dropDirections[1]->x, 0);
    EXPECT_LT(play.scene.dropDirections[2]->x, 0);
    EXPECT_EQ(play.scene.combo, 1);
}

TEST(Pufferfish, OneBlownOffByAnotherExplodesInsteadOfFalling) {
    Play play{"UUjk"};
    play.board().removeBubble({1, 1}, RemoveQueue::Scored);
    play.settle();
    EXPECT_EQ(play.rows(), "...k");
    // The second pufferfish is blown off by the first but does not appear among the fallen. Its
    // own blast takes the j, and the k is out of its reach.
    EXPECT_EQ(play.scene.dropped, "j");
}

TEST(Whirlpool, SwallowsShotsAndItemsAndGoesAfterTheLastOrbit) {
    Play play{"Sh;j"};
    // A combo is set beforehand so that its loss to the swallowed item can be seen.
    play.scene.combo = 2;
    const Handle<Piece> item = play.touch(Item::make(ItemType::ZHADAN), {1, 1});
    EXPECT_EQ(play.scene.combo, 0);
    play.touch(Bubble::make('h'), {1, 1});
    play.runFor(1);  // The first orbit takes 1.05 s, one turn of a spin twice as fast as at rest.
    EXPECT_TRUE(item);
    play.runFor(0.1);
    EXPECT_FALSE(item);
    play.settle();
    EXPECT_EQ(play.rows(), "Sh;j");
    play.touch(Bubble::make('h'), {1, 1});
    play.runFor(0.4);
    play.touch(Bubble::make('h'), {1, 1});
    play.runFor(0.3);
    // The last shot was swallowed only 0.3 s ago. The whirlpool holds its cell until that orbit
    // has ended, and leaves after it.
    EXPECT_EQ(play.rows(), "Sh;j");
    play.settle();
    EXPECT_EQ(play.rows(), ".h;j");
    EXPECT_EQ(play.scene.combo, 1);
    EXPECT_EQ(play.score(), 0);

    Play three{"Sh"};
    // Three bubbles use a whirlpool up: it is still there before each touch and gone once the
    // third has settled.
    for (int shot = 1; shot <= 3; ++shot) {
        EXPECT_EQ(three.rows(), "Sh") << shot;
        three.touch(Bubble::make('h'), {1, 1});
        three.settle();
    }
    EXPECT_EQ(three.rows(), ".h");

    Play loose{"h;S"};
    cutFrom(loose, 2);
    loose.settle();
    EXPECT_EQ(loose.rows(), "h");
    EXPECT_EQ(loose.scene.dropped, "");  // It vanishes where it was, and never reaches the buckets.
}

TEST(Squid, DealsTheSameColoursAnewEveryFourthTurn) {
    // The squid, the plank and the ice keep their cells. What moves are the four colours h, j, k
    // and m, read beneath the covers with getRealValue.
    Play play{"hWJR;Dm"};
    std::set<std::string> seen;
    std::set<BubbleTypeCode> underTheIce;
    for (int turn = 1; turn <= 24; ++turn) {
        const std::string before = play.rows();
        passTurn(play);
        // Turns 4, 8, 12 and so on may change the rows. A new deal can happen to equal the old
        // one, so a change is not demanded there, only that several deals turn up in all.
        if (turn % 4 != 0) {
            EXPECT_EQ(play.rows(), before);
        }
        seen.insert(play.rows());
        std::string colors;
        for (const RowCol cell : {RowCol{1, 1}, {1, 3}, {2, 1}, {2, 2}})
            colors += play.board().getGameBoard()[cell].bubble->getRealValue();
        EXPECT_THAT(colors, UnorderedElementsAre('h', 'j', 'k', 'm'));
        // The ice itself stays on its cell, and only the colour beneath it changes.
        EXPECT_TRUE(Level::isIceBubble(valueAt(play, {1, 3})));
        underTheIce.insert(play.board().getGameBoard()[{1, 3}].bubble->getRealValue());
    }
    EXPECT_GT(seen.size(), 2);
    EXPECT_GT(underTheIce.size(), 1);
}

// With the lowest row at 12, row 2 is the first above the ten that count.
TEST(EveryTurn, NothingStirsAboveTheTenLowestRows) {
    std::string chain;
    for (int row = 3; row <= 12; ++row) chain += ";j";
    // The chameleon would take another colour each turn and the starfish would step onto the bare
    // h, if row 2 counted.
    for (const std::string second : {"P.n.h", "Th"}) {
        SCOPED_TRACE(second);
        Play play{"j;" + second + chain};
        // Both cells are read, because a starfish that steps changes the one it leaves as well as
        // the one it enters.
        const auto secondRow = [&] { return std::string{valueAt(play, {2, 1}), valueAt(play, {2, 2})}; };
        const std::string before = secondRow();
        passTurn(play);
        EXPECT_EQ(secondRow(), before);
    }
}

TEST(Clam, GrowsABubbleOnOneTurnAndSendsItOnTheNext) {
    Play play{"Z.Z"};
    const auto count = [&] { return play.board().getGameBoard().list(Cells::Occupied).getLength(); };
    passTurn(play);
    // The grown bubble is not yet in a cell of its own. Only on the second turn does each of the
    // two clams send one out, which makes four.
    EXPECT_EQ(count(), 2);
    passTurn(play);
    EXPECT_EQ(count(), 4);
}

TEST(Clam, WaitsOnABoardWithNoColourAndFallsWithTheSquidInABlast) {
    Play play{"Z...Z.W"};
    const BubbleTypeTable& colors = play.board().getBubbleTypeTable();
    EXPECT_EQ(std::string(colors.begin(), colors.end()), "hijklmn");  // With none laid, all seven.
    // Two blasts far from everything pass the two turns in which a clam would grow and send a
    // bubble.
    bomb(play, {1, 10});
    bomb(play, {1, 10});
    EXPECT_EQ(play.rows(), "Z...Z.W");
    // Column 6 lies between the second clam and the squid, so the blast reaches both, and they
    // fall instead of popping.
    bomb(play, {1, 6});
    EXPECT_EQ(play.scene.dropped, "ZW");
}

TEST(ExtraTime, PaysOnlyAgainstTheClock) {
    for (const bool isTimed : {true, false}) {
        Play play{"Y.Y"};
        play.scene.isTimed = isTimed;
        play.land('h', {1, 2});
        // Against the clock both neighbours are used up and pay 20 together, and the h stays.
        // Without a clock they stay too, and the combo does not rise.
        EXPECT_EQ(play.rows(), isTimed ? ".h" : "YhY");
        EXPECT_EQ(play.scene.addedTime, isTimed ? 20 : 0);
        EXPECT_EQ(play.scene.combo, isTimed ? 1 : 0);
    }
}

TEST(Starfish, BlocksItsBubbleStepsToABareOneAndSwimsOffWhenThatFalls) {
    Play play{"ATh"};
    EXPECT_EQ(valueAt(play, {1, 2}), 'R');
    passTurn(play);
    EXPECT_EQ(valueAt(play, {1, 2}), 'h');
    // The shell to the left is covered, so the bare h to the right is the only place to step to.
    EXPECT_EQ(valueAt(play, {1, 3}), 'R');
    // The blast takes the bubble that carries the starfish, which swims off with its sound and
    // leaves nothing behind in the scene.
    bomb(play, {1, 4});
    EXPECT_EQ(play.rows(), "Ah");
    EXPECT_EQ(play.countPlayed(AudioSoundName::haiXingRemove), 1);
    EXPECT_TRUE(findAll<AttachHaiXing>(play.scene).empty());
}

TEST(Starfish, TwoSplitOntoOneShotAndOnlyOneYoungStays) {
    Play play{"T.T"};
    play.land('h', {1, 2});
    // Two old starfish and one young one on the shot. Both sides split onto the same bubble, but a
    // bubble holds one starfish.
    EXPECT_EQ(findAll<AttachHaiXing>(play.scene).size(), 3);
    for (const int col : {1, 2, 3}) EXPECT_EQ(valueAt(play, {1, col}), 'R');
    EXPECT_EQ(play.countPlayed(AudioSoundName::haiXingRemove), 0);  // The young one too late just vanishes.

    Play burst{"T.hh"};
    burst.land('h', {1, 2});
    // The shot bursts with the two h beside it, so there is no bubble left to split onto.
    EXPECT_EQ(findAll<AttachHaiXing>(burst.scene).size(), 1);
    EXPECT_EQ(burst.countPlayed(AudioSoundName::haiXingSplit), 0);
}

TEST(Joker, CompletesEveryColourAtOnceOrGoesWithoutPoints) {
    Play play{"hh.mmj;.nn"};
    // The joker touches an h, an m and two n. Each colour has a pair, so each makes three with the
    // joker, which is counted once.
    play.put(Item::make(ItemType::BAIDA), {1, 3});
    play.settle();
    EXPECT_EQ(play.rows(), ".....j");
    EXPECT_EQ(play.score(), 7 * 10);  // Itself and three pairs, none of them fallen.

    Play miss{"h.R"};
    // One h and a plank complete no group, so the joker vanishes and leaves the board as it was.
    miss.put(Item::make(ItemType::BAIDA), {1, 2});
    miss.settle();
    EXPECT_EQ(miss.rows(), "h.R");
    EXPECT_EQ(miss.score(), 0);
}

TEST(Blitz, FiresAsItLandsAndBreaksPlanks) {
    Play play{"hRj.k"};
    // No bubble lies beside column 9, so it is the landing alone that fires the lane.
    play.put(Item::make(ItemType::DIANCI), {1, 9});
    play.settle();
    EXPECT_EQ(play.rows(), "");
    EXPECT_EQ(play.scene.combo, 2);
}

TEST(Torpedo, RemovesWhatItTouchesAndStopsAtAHub) {
    Play play{"hAj;m"};
    const Handle<Piece> torpedo = play.touch(Item::make(ItemType::YULEI), {1, 1});
    // The torpedo is moved on by hand, one cell at a time. The shell survives its first hit, and
    // the m below still hangs on it.
    torpedo->onMoveBoard(play.scene, {1, 2});
    EXPECT_EQ(play.rows(), ".Aj;m");

    Play wheel{"huj", LevelType::Rotating};
    // The wheel's root is its hub. The torpedo is gone as soon as it touches it, and the hub keeps
    // its cell.
    const RowCol hub = wheel.board().getRootTable()[0];
    EXPECT_TRUE(wheel.touch(Item::make(ItemType::YULEI), hub).isGone());
    EXPECT_EQ(valueAt(wheel, hub), 'u');
}

TEST(MagicBubble, SweepsItsColourCounterClockwiseAroundTheTouchedCell) {
    Play play{"jjhjj;hjhjh;jjhAH"};
    play.touch(Item::make(ItemType::TONGSE), {2, 3});
    std::vector<RowCol> order;
    RowColTable left{{1, 3}, {2, 1}, {2, 5}};
    ASSERT_TRUE(play.runUntil([&] {
        // Run after every frame: a cell that no longer holds h is noted in order and dropped from
        // the list.
        left.keepIf([&](RowCol cell) {
            if (valueAt(play, cell) != 'h') order.push_back(cell);
            return valueAt(play, cell) == 'h';
        });
        return play.board().isSettled();
    }));
    // Seen from (2, 3), the targets lie to the right, to the upper left and to the left. The sweep
    // starts at the right and turns counter-clockwise.
    EXPECT_THAT(order, ElementsAre(RowCol{2, 5}, RowCol{1, 3}, RowCol{2, 1}));
    // The shell and the ice stay, as neither counts as a plain h for the beam.
    EXPECT_EQ(play.rows(), "jj.jj;.j.j;jj.AH");
    EXPECT_EQ(play.scene.combo, 1);
}

TEST(MagicBubble, ShinesInTheColourThatItTouched) {
    const std::pair<BubbleTypeCode, Color> tints[] = {
        {'h', {255, 26, 19}}, {'i', {255, 140, 0}}, {'j', {254, 235, 65}}, {'k', {0, 220, 0}},
        {'l', {0, 221, 255}}, {'m', {3, 100, 240}}, {'n', {235, 0, 191}}};
    for (const auto& [color, tint] : tints) {
        Play play{std::string(1, color)};
        play.touch(Item::make(ItemType::TONGSE), {1, 1});
        play.runFor(0.8);  // The beam has come.
        const std::vector<Sprite*> shown = findAll<Sprite>(play.scene);
        EXPECT_TRUE(std::ranges::any_of(shown, [tint = tint](const Sprite* sprite) {
            return sprite->getColor() == tint;
        })) << color;
    }
}

// Burst by another shot, or destroyed outright, as it shakes: the beam's last target is done then, and a
// newcomer in its cell stays.
TEST(MagicBubble, ATargetThatLeavesAsItShakesIsDoneAtOnce) {
    // The target that the beam reaches last, so that nothing else is left to do once it has gone.
    const RowCol last{3, 4};
    const struct {
        std::function<void(Play&)> leave;
        std::optional<BubbleTypeCode> newcomer;
        std::string rows;
    } cases[] = {
        {[&](Play& play) { play.board().removeBubble(last, RemoveQueue::Scored); }, 'k', "jjjjj;jj.jj;jjjkj"},
        {[&](Play& play) { play.board().getGameBoard()[last].bubble->onDestory(play.scene); }, std::nullopt,
         "jjjjj;jj.jj;jjj.j"}};
    for (const auto& c : cases) {
        Play play{"jjjjj;jjhjj;jjjhj"};
        play.touch(Item::make(ItemType::TONGSE), {2, 3});
        const Grid& grid = play.board().getGameBoard();
        // A bubble at rest stands exactly on its cell's centre, so the first difference shows that
        // the shake has begun.
        ASSERT_TRUE(play.runUntil([&] { return grid[last].bubble->getPosition() != grid.getCenter(last); }));
        c.leave(play);
        if (c.newcomer) play.put(*c.newcomer, last);
        // Long enough for the beam to notice that its target is gone and to finish, which the
        // combo shows.
        play.runFor(0.25);
        EXPECT_EQ(play.scene.combo, 1) << c.rows;
        play.settle();
        EXPECT_EQ(play.rows(), c.rows);
        EXPECT_TRUE(play.board().isSettled()) << c.rows;
    }
}

TEST(MagicBubble, OnlyPopsOnIceAndEndsQuietlyWhenItsBoardGoes) {
    Play play{"Hhh"};
    play.touch(Item::make(ItemType::TONGSE), {1, 1});
    play.settle();
    EXPECT_EQ(play.rows(), "Hhh");

    play.touch(Item::make(ItemType::TONGSE), {1, 2});
    play.runFor(1.5);
    // The board goes while the beam is still at work. The effect must clear itself from the scene
    // and count no combo.
    play.board().remove();
    play.settle();
    EXPECT_TRUE(play.scene.getChildren().empty());
    EXPECT_EQ(play.scene.combo, 0);

    Play thawed{"H.jj.h"};
    // The three j burst beside the ice and thaw it, so its cell reads h when the Magic Bubble
    // touches it. It still counts as ice: neither it nor the plain h at (1, 6) is taken.
    thawed.land('j', {1, 2});
    ASSERT_EQ(valueAt(thawed, {1, 1}), 'h');
    thawed.touch(Item::make(ItemType::TONGSE), {1, 1});
    thawed.settle();
    EXPECT_EQ(thawed.rows(), "H....h");
}

}  // namespace
}  // namespace hexwick
