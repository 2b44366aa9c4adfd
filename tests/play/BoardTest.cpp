/*
 * Plays short games on small boards and checks what the whole board does: pops and drops, landing,
 * scrolling, sliding, and the rescue of animals and the sea monster. A layout string lists the
 * rows from the top, with a semicolon between rows and a dot for an empty cell; rows and columns
 * count from 1. Shots made with put are followed by explicit steps or a settle, so a test can look
 * between frames, while results are read straight after land. The scene records what fell, the
 * combo and the directions of the falls, and the tests compare these with the rows left on the
 * board.
 */
#include "app/bubbles/Bubble.h"
#include "app/creatures/AnimalBubble.h"
#include "app/creatures/BossBubble.h"
#include "app/items/Item.h"
#include "play/Play.h"

namespace hexwick {
namespace {

/// A full top row, and a chain down the left edge to `lastRow`.
std::string chainTo(int lastRow) {
    std::string layout = "lllllllllll";
    // The last three rows are h and those above them j: for 14, rows 2 to 11 are j and rows 12 to
    // 14 are h, so one h beside the end bursts it.
    for (int row = 2; row <= lastRow; ++row) layout += row > lastRow - 3 ? ";h" : ";j";
    return layout;
}

}  // namespace

using testing::ElementsAre;

TEST(Turn, PopsOneAFrameAndDropsWithTheLast) {
    Play play{"hhhhi;jk;l"};
    play.put('h', {2, 4});
    // Read before any frame has run: the burst bubbles leave the grid at once, and only their pops
    // are spread over the frames that follow.
    EXPECT_EQ(play.rows(), "....i");
    EXPECT_THAT(play.board().getBubbleTypeTable(), ElementsAre('i'));
    // Four h in the top row and the shot make five pops at 10 points. The drop is checked to be
    // empty before each step, so j, k and l can only have fallen in the fifth.
    for (int frame = 1; frame <= 5; ++frame) {
        EXPECT_EQ(play.scene.dropped, "");
        play.step();
        EXPECT_EQ(play.score(), 10 * frame);
    }
    EXPECT_EQ(play.scene.dropped, "lkj");
    EXPECT_EQ(play.target(), 10);
}

TEST(Turn, EachPopScoresAtTheComboOfItsOwnFrame) {
    Play play{"hhiijj"};
    play.land('h', {2, 1});
    play.put('i', {2, 3});
    play.step();
    play.put('k', {2, 5});
    play.settle();
    // The three h pop at combo 1 for 10 each. The first i pops at combo 2 for 15; then the k
    // misses and resets the combo, so the two i still queued bring 5 each.
    EXPECT_EQ(play.score(), 30 + 15 + 5 + 5);
    EXPECT_EQ(play.rows(), "....jj;....k");
    EXPECT_EQ(play.scene.combo, 0);
}

TEST(Turn, DropsWaitWhileTheyAreHeld) {
    Play play{"hh;.j"};
    play.board().setFlag(BoardFlag::DROP, false);
    play.land('h', {2, 1});
    // The h above the j have burst, so it hangs on nothing, yet it falls only in the step after
    // the flag is set again.
    EXPECT_EQ(play.scene.dropped, "");
    play.board().setFlag(BoardFlag::DROP, true);
    play.step();
    EXPECT_EQ(play.scene.dropped, "j");
}

TEST(Landing, TakesTheNearestFreeCellOrPopsWithoutPoints) {
    Play play{"hijhij;jhij;hijh"};
    BubbleBoard& board = play.board();
    // The point lies to the right of the cell that was hit, and the free cell on that side is
    // taken.
    EXPECT_EQ(board.getPutPosition(board.getScreenPosition({3, 4}) + Vec2{25, -5}, {3, 4}), (RowCol{3, 5}));
    // Both cells below (2, 2) are occupied, so the shot goes one row further down, to row 4.
    EXPECT_EQ(board.getPutPosition(board.getScreenPosition({2, 2}) + Vec2{0, -20}, {2, 2}), (RowCol{4, 2}));
    EXPECT_EQ(board.getTopPutPosition(board.getScreenPosition({1, 9}) + Vec2{-15, 0}), (RowCol{1, 8}));
    // The point is the centre of an occupied cell with occupied cells on both sides, so the top
    // row has no place to offer.
    EXPECT_EQ(board.getTopPutPosition(board.getScreenPosition({1, 2})), std::nullopt);

    const Handle<Piece> shot = play.scene.addChild(Bubble::make('h'));
    shot->onHitBoard(play.scene, board.getScreenPosition({1, 1}), {1, 1});
    play.settle();
    // The shot struck (1, 1), whose neighbours are all occupied. It is a child of the scene, and
    // its handle turns empty once it is gone.
    EXPECT_FALSE(shot);
    EXPECT_EQ(play.rows(), "hijhij;jhij;hijh");
    EXPECT_EQ(play.score(), 0);
}

TEST(Scrolling, KeepsTheLowestRowWhereTheTenthBegan) {
    Play play{chainTo(14)};
    const auto heightOf = [&](int row) { return play.board().getScreenPosition({row, 1}).y; };
    EXPECT_NEAR(heightOf(14), 385.29, 0.01);

    // While the lock is held, rows 15 and 16 are built but row 14 must not move. The new lowest
    // row can still be hit.
    play.board().setFlag(BoardFlag::MOVEDOWNLOCK, true);
    play.land('i', {15, 1});
    play.land('k', {16, 1});
    EXPECT_NEAR(heightOf(14), 385.29, 0.01);
    EXPECT_EQ(play.board().detectOnHit(play.board().getScreenPosition({16, 1}) - Vec2{0, 20}),
              (RowCol{16, 1}));
    play.board().setFlag(BoardFlag::MOVEDOWNLOCK, false);
    play.step(1 + 24);
    EXPECT_NEAR(heightOf(16), 385.29, 0.01);

    // The shot and the three h of rows 12 to 14 burst, and rows 15 and 16 fall with them, which
    // leaves row 11 the lowest.
    play.land('h', {13, 2});
    EXPECT_NEAR(heightOf(11), 385.29, 0.01);
    // This bursts the j of rows 2 to 11, so only the top row is left. Row 10 then stands at the
    // usual height: with fewer than ten rows the board scrolls back no further.
    play.land('j', {12, 1});
    EXPECT_NEAR(heightOf(10), 385.29, 0.01);
}

TEST(Scrolling, ABoardGrowsWhenItsLastRowIsReached) {
    Play play{chainTo(49)};
    play.land('i', {50, 1});
    play.land('k', {51, 1});
    EXPECT_EQ(play.board().getGameBoard().getRowCount(), 52);
}

TEST(Sliding, SweepsBetweenTheWallsAndTrimsWhatWasBuiltIntoAMargin) {
    for (const LevelType type : {LevelType::CleanTopMove, LevelType::SaveAnimalMove}) {
        SCOPED_TRACE(static_cast<int>(type));
        Play play{"hijhijhij", type};
        EXPECT_EQ(play.target(), 0);
        play.put('k', {1, 12});
        play.put('l', {2, 12});
        play.runFor(0.5);
        EXPECT_EQ(play.rows(), "..hijhijhijk;...........l");
        // One crossing lasts 2 * 1.425 = 2.85 s, and half a second of it has been played. At its
        // end column 11 stands at its rightmost place, and both bubbles built into column 12 are
        // gone.
        play.runFor(2 * 1.425 - 0.5);
        EXPECT_NEAR(play.board().getScreenPosition({1, 11}).x, 453.75, 0.6);
        EXPECT_EQ(play.rows(), "..hijhijhij");
        EXPECT_EQ(play.score(), 10);
        // The way back takes as long. Column 3, where the layout's first column was laid behind
        // the two margin columns, is then at the left wall.
        play.runFor(2 * 1.425 + 0.02);
        EXPECT_NEAR(play.board().getScreenPosition({1, 3}).x, 26.25, 1.1);
    }
}

TEST(Rescue, FindsEachAnimalsShapeAndFreesItWhenItFalls) {
    Play play{"hhiijjkkllm;o.pp.q.rr;...p.qqrrr;.......rr", LevelType::SaveAnimal};
    std::vector<int> sizes;
    for (const AnimalBubble* animal : findAll<AnimalBubble>(play.scene))
        sizes.push_back(animal->getAnimalTable().getLength());
    // The sizes follow the letters o, p, q and r: one cell, two triangles of three, and a ring of
    // six around a middle cell.
    EXPECT_THAT(sizes, ElementsAre(1, 3, 3, 7));
    // The shot bursts with the h at (1, 1) and (1, 2), the two cells that the o at (2, 1) hung on,
    // so that animal falls and counts as rescued.
    play.land('h', {2, 2});
    EXPECT_EQ(play.target(), 1);
    EXPECT_EQ(findAll<AnimalBubble>(play.scene).size(), 3);
}

TEST(Rescue, ShowsEachAnimalOverTheMiddleOfItsCells) {
    Play play{"hhiijjkkllm;o.pp.q.rr;t..p.qqrrrs;.......rr", LevelType::SaveAnimal};
    const double half = CELL_PITCH / 2;
    const struct {
        RowCol first;
        const char* picture;
        // Down is negative. The r shape starts at (2, 8) and its middle is (3, 9), half a cell to
        // the right and one row lower. The q shape has its pair below the first cell, half a cell
        // to either side, so only its height shifts.
        Vec2 offset;  ///< From the centre of the first cell.
    } animals[] = {{{2, 1}, "animal_haigui_k.png", {0, 0}},
                   {{2, 3}, "animal_hailuo_k.png", {half, -ONE_ROW_HEIGHT / 2}},
                   {{2, 6}, "animal_haima_k.png", {0, -ONE_ROW_HEIGHT / 2}},
                   {{2, 8}, "animal_haixing_k.png", {half, -ONE_ROW_HEIGHT}},
                   {{3, 1}, "animal_yu_k.png", {0, 0}},
                   {{3, 11}, "animal_shayu_k.png", {0, 0}}};
    const std::vector<AnimalBubble*> shown = findAll<AnimalBubble>(play.scene);
    ASSERT_EQ(shown.size(), std::size(animals));
    for (const auto& [first, picture, offset] : animals) {
        SCOPED_TRACE(picture);
        const auto found = std::ranges::find_if(shown, [&first = first](const AnimalBubble* animal) {
            // An animal is recognised by the first cell of its table, so the order in which the
            // scene lists the animals does not matter.
            return animal->getAnimalTable()[0] == first;
        });
        ASSERT_NE(found, shown.end());
        const Vec2 expected = play.board().getGameBoard().getCenter(first) + offset;
        EXPECT_NEAR((*found)->getPosition().x, expected.x, 0.01);
        EXPECT_NEAR((*found)->getPosition().y, expected.y, 0.01);
        const std::vector<Sprite*> parts = findAll<Sprite>(**found);
        EXPECT_TRUE(std::ranges::any_of(
            parts, [picture = picture](const Sprite* part) { return part->shows(picture); }));
    }
}

// Its first cell stands in column 10 of an even row, where only the usual columns count.
TEST(Rescue, ASlidingBoardSizesAnimalsByTheUsualColumns) {
    // The layout is laid two columns further right, so its columns 8 and 9 become 10 and 11.
    Play play{"hijhijhij;.......oo;........o", LevelType::SaveAnimalMove};
    std::vector<int> sizes;
    for (const AnimalBubble* animal : findAll<AnimalBubble>(play.scene))
        sizes.push_back(animal->getAnimalTable().getLength());
    EXPECT_THAT(sizes, ElementsAre(1, 1, 1));
}

TEST(Rescue, ABlastDropsWhatIsLeftOfTheAnimalOnce) {
    Play play{"hijk;pp;.p", LevelType::SaveAnimal};
    // One cell of the animal is queued to fall and the other two are removed by the blast. All
    // three must fall together, count as one rescue and score nothing.
    play.board().addToMyDropTable({3, 2}, DOWN);
    play.board().removeBubbleInRemoveTable({{2, 1}, {2, 2}}, RemoveQueue::Scored);
    play.settle();
    EXPECT_EQ(play.scene.dropped, "ppp");
    EXPECT_EQ(play.target(), 1);
    EXPECT_EQ(play.score(), 0);

    Play whole{"hijk;pp;.p", LevelType::SaveAnimal};
    // Removing a single cell is enough to bring down the whole animal.
    whole.board().removeBubble({2, 1}, RemoveQueue::Scored);
    whole.settle();
    EXPECT_EQ(whole.scene.dropped, "ppp");
    EXPECT_EQ(whole.rows(), "hijk");
}

// Each of the two animals is one cell and the pair below it; the later one owns the cell in the middle.
TEST(Rescue, OfTwoShapesThatShareACellTheLaterOwnsIt) {
    Play play{"hijkl;hijk;.pp;ppp", LevelType::SaveAnimal};
    // The shapes are (3, 2) with (4, 1) and (4, 2), and (3, 3) with (4, 2) and (4, 3). Removing
    // the shared (4, 2) takes the second shape and leaves the first standing.
    play.board().removeBubbleInRemoveTable({{4, 2}}, RemoveQueue::Scored);
    play.settle();
    EXPECT_EQ(play.rows(), "hijkl;hijk;.p;p");
    EXPECT_EQ(play.target(), 1);
}

TEST(SeaMonster, ChangesColourOnceAtAWrongShotAndDiesOfTheRightOne) {
    Play play{"hi......hi;;...vv;..vvv;...vv;.....", LevelType::DefeatBoss};
    const BossBubble& monster = *findAll<BossBubble>(play.scene).at(0);
    const BubbleTypeCode first = monster.getBossBubbleValue();
    // Only h and i are laid on the board, so the monster has one of them and the other is a wrong
    // shot.
    const BubbleTypeCode second = first == 'h' ? 'i' : 'h';
    play.land(second, {6, 4});
    EXPECT_EQ(monster.getBossBubbleValue(), second);
    EXPECT_EQ(play.countPlayed(AudioSoundName::bossIncorrect), 1);

    // The monster took on the colour of the wrong shot, so a second shot of that same colour is
    // now the right one.
    play.put(second, {5, 6});
    EXPECT_EQ(play.scene.combo, 1);
    // The combo rises at the hit, but the goal counts only when the death has played for between
    // 0.55 and 0.6 s.
    play.runFor(0.55);
    EXPECT_EQ(play.target(), 0);
    play.runFor(0.05);
    EXPECT_EQ(play.target(), 1);
    EXPECT_EQ(play.rows(), "hi......hi");
    ASSERT_EQ(play.scene.dropDirections.size(), 2);
    // The first shot sat at (6, 4), two rows below the monster's middle at (4, 4), and is flung
    // straight away from it.
    EXPECT_NEAR(play.scene.dropDirections[0].value().y, -2 * ONE_ROW_HEIGHT, 0.01);
}

// Whatever the monster's colour: the Joker by its landing beside it, the Bomb by its blast as well.
TEST(SeaMonster, AJokerOrABombBesideItKillsIt) {
    for (const ItemType item : {ItemType::BAIDA, ItemType::ZHADAN}) {
        Play play{"hi......hi;;...vv;..vvv;...vv;.....", LevelType::DefeatBoss};
        play.put(Item::make(item), {6, 4});
        play.settle();
        EXPECT_EQ(play.target(), 1) << static_cast<int>(item);
        EXPECT_EQ(play.countPlayed(AudioSoundName::bossIncorrect), 0) << static_cast<int>(item);
        EXPECT_EQ(play.rows(), "hi......hi") << static_cast<int>(item);
    }
}

TEST(SeaMonster, EveryWrongShotChangesItsColourAndTheLauncherKeepsDealingIt) {
    Play play{"hi......hi;;...vv;..vvv;...vv;.....", LevelType::DefeatBoss};
    const BossBubble& monster = *findAll<BossBubble>(play.scene).at(0);
    for (int shot = 0; shot < 12; ++shot) {
        // Shifts the random sequence by 0, 1 or 2 draws, so that the colour change cannot depend
        // on where the sequence stands.
        for (int draw = 0; draw < shot % 3; ++draw) engine().random().real();  // Whatever the draws before.
        const BubbleTypeCode before = monster.getBossBubbleValue();
        play.put(before == 'h' ? 'i' : 'h', {6, 4});
        // Clears the cell beside the monster, so that the next shot can land there.
        play.board().removeBubble({6, 4}, RemoveQueue::NoScore);
        play.settle();
        EXPECT_NE(monster.getBossBubbleValue(), before) << shot;
    }

    Play alone{"h;;...vv;..vvv;...vv", LevelType::DefeatBoss};
    alone.put(Item::make(ItemType::ZHADAN), {1, 2});
    alone.settle();
    // The monster needs nothing above it to hang on. With the last bubble gone, its own colour is
    // the one still dealt, so it can still be beaten.
    EXPECT_EQ(alone.rows(), ";;...vv;..vvv;...vv");
    EXPECT_THAT(alone.board().getBubbleTypeTable(),
                ElementsAre(findAll<BossBubble>(alone.scene).at(0)->getBossBubbleValue()));
}

TEST(SeaMonster, CarriesACoralOfTheColourThatHurtsIt) {
    Play play{"...vv;..vvv;...vv", LevelType::DefeatBoss};
    BossBubble& monster = *findAll<BossBubble>(play.scene).at(0);
    const std::pair<BubbleTypeCode, const char*> corals[] = {
        {'h', "shanhu_hong.png"}, {'i', "shanhu_cheng.png"}, {'j', "shanhu_huang.png"},
        {'k', "shanhu_lv.png"},   {'l', "shanhu_qing.png"},  {'m', "shanhu_lan.png"},
        {'n', "shanhu_zi.png"}};
    for (const auto& [color, coral] : corals) {
        BubbleTypeTable only(1);
        only.add(color);
        // A table with a single colour leaves the monster no choice, which makes the coral
        // predictable.
        monster.setNewValue(only);
        const std::vector<Sprite*> shown = findAll<Sprite>(monster);
        EXPECT_TRUE(std::ranges::any_of(shown, [coral = coral](const Sprite* sprite) {
            return sprite->shows(coral);
        })) << coral;
    }
}

}  // namespace hexwick
