// The generated boards of the three rushes.
#include <map>
#include <set>
#include <tuple>

#include "app/boardEndless/BoardEndless.h"
#include "app/boardEndless/BubbleBoardEndlessBoss.h"
#include "app/boardEndless/BubbleBoardEndlessDuo.h"
#include "app/boardEndless/Generators.h"
#include "app/creatures/BigBossBubble.h"
#include "app/utils/AudioEx.h"
#include "play/Play.h"

namespace hexwick {
namespace {

// Draws levels for the three rushes and checks rules that must hold whatever was drawn, then plays
// rush boards against a clock that the tests move on. The generator tests turn a layout into a
// bare grid and ask it what hangs, while the board tests start a board in a Play, cut rows away,
// let time run and read the board back. SEEDS is the number of draws, and the seed also picks the
// boss level or the stage, so with fewer than 16 seeds some stages would go untested.
constexpr int SEEDS = 60;

// Fills in the value of each cell and makes no pieces, so the result can answer what is occupied
// or hanging, but nothing that goes through a cell's bubble.
Grid toGrid(const Layout& layout) {
    Grid grid(BUBBLE_MAX_ROW);
    for (const RowCol cell : grid.list(Cells::Any)) grid[cell].value = layout.at(cell.row, cell.col);
    return grid;
}

// The cells of row 1 are the roots, and whatever cannot be reached from them counts as unrooted.
// The loop then checks the shape of the rows: an even row is one cell shorter than an odd one, so
// its last column must stay empty.
void expectHangsFromItsTop(const Layout& layout) {
    const Grid grid = toGrid(layout);
    EXPECT_TRUE(grid.findUnrooted(grid.list({1, 1, 1, BUBBLE_MAX_COL}, Cells::Any)).isEmpty());
    for (int row = 2; row <= BUBBLE_MAX_ROW; row += 2)
        EXPECT_EQ(layout.at(row, BUBBLE_MAX_COL), Level::BUBBLE_NULL);
}

// Relies on the list coming in row order, with the lowest row last. The board must hold at least
// one bubble, since an empty list would be read at index -1.
int getLastRow(const BubbleBoard& board) {
    const RowColTable cells = board.getGameBoard().list(Cells::Occupied);
    return cells[cells.getLength() - 1].row;
}

// Compares heights alone, so column 1 serves even where that cell is empty. The lowest row must
// stand at the height of INITIAL_ROW, however many rows are above it.
void expectLastRowInPlace(const BubbleBoard& board) {
    EXPECT_NEAR(board.getScreenPosition({getLastRow(board), 1}).y,
                Frame::getHome({INITIAL_ROW, 1}, screenSize().height).y, 0.01);
}

TEST(Generators, ABossFieldHangsTogetherAndKeepsItsRunsShort) {
    for (int seed = 1; seed <= SEEDS; ++seed) {
        Random random(seed);
        // Seeds 1 to 60 go four times through levels 1 to 15: seed 14 gives level 15 and seed 15
        // gives level 1.
        const int level = seed % 15 + 1;
        const GeneratedBossLevel made = generateBossLevel(level, random);
        expectHangsFromItsTop(made.field);
        const int type = made.fight->BossTable[0].BossType;
        // A triangle covers 4 + 3 + 2 + 1 = 10 cells and a hexagon 2 + 3 + 2 = 7. A new triangular
        // type has to be added here.
        const bool isTriangle = type == 4 || type == 6;
        EXPECT_EQ(std::ranges::count(made.lair, Level::BUBBLE_SPE_BOSS), isTriangle ? 10 : 7) << type;

        // A run is what a cell reaches through like cells that were drawn before it.
        const Grid grid = toGrid(made.field);
        for (const RowCol cell : grid.list(Cells::Occupied)) {
            if (!Level::isNormalBubble(grid[cell].value)) continue;
            RowColTable run{cell};
            // The run grows while it is walked, so its length is read again on each pass. The walk
            // ends because the three directions lead up a row or to the left, so it can't come
            // back to a cell it started from.
            for (int i = 0; i < run.getLength(); ++i) {
                for (const Direction way : {Direction::TOPLEFT, Direction::TOPRIGHT, Direction::LEFT}) {
                    const RowCol next = neighbour(run[i], way);
                    if (made.field.at(next.row, next.col) == grid[cell].value) run.add(next);
                }
            }
            ASSERT_LE(run.getLength(), EndlessData::getEndlessBossTable(level).MaxSame);
        }
    }
}

TEST(Generators, AHexagonBossHidesBehindTwoFullRings) {
    Random random;
    const Layout lair = generateBossLevel(1, *BossData::getEndlessBossTable(2), random).lair;
    EXPECT_EQ(std::ranges::count(lair, Level::BUBBLE_SPE_BOSS), 7);
    // A hexagon is a centre with six cells around it, so the next two rings hold 12 and 18 cells.
    EXPECT_EQ(std::ranges::count_if(lair, Level::isNormalBubble), 12 + 18);
}

TEST(Generators, AStageHangsTogetherAndEndsInAFullEvenRow) {
    for (int seed = 1; seed <= SEEDS; ++seed) {
        Random random(seed);
        const EndlessTimeStage& stage = EndlessData::getEndlessTimeTable(seed % 16 + 1);
        const Layout layout = generateStage(stage, std::array{'h', 'j', 'm'}, random);
        expectHangsFromItsTop(layout);
        EXPECT_FALSE(isOddRow(stage.Row));
        // An even row has ten cells. The range goes on to the last row of the grid, so a full row
        // with bubbles below it fails as well.
        EXPECT_EQ(toGrid(layout).list({stage.Row, BUBBLE_MAX_ROW, 1, 11}, Cells::Occupied).getLength(), 10);
    }
}

// ---- Time rush

TEST(TimeRush, GrowsAtTheTopAndReportsTheStageOfItsLowestRow) {
    Play play;
    int stage = 0;
    play.start(BoardEndless::make(play.scene, EndlessMode::TIMERUSH, 1, [&](int now) { stage = now; }));
    expectLastRowInPlace(play.board());

    struct Step {
        int cut, lastRow, stage;
    };
    // Cutting from row 19 leaves 18 rows, and a new stage of 16 rows on top makes 34. Cutting from
    // 20 leaves 19, which is still enough, so nothing is added. Cutting from 17 takes the rest of
    // stage 1, and stage 2 moves down to rows 17 to 32. Cutting from 1 clears stages 2 and 3 at
    // once, so two stages come in and the lowest row belongs to stage 4.
    for (const Step step : {Step{19, 34, 1}, {20, 19, 1}, {17, 32, 2}, {1, 32, 4}}) {
        cutFrom(play, step.cut);
        play.runFor(8);
        EXPECT_EQ(getLastRow(play.board()), step.lastRow);
        EXPECT_EQ(stage, step.stage);
        expectLastRowInPlace(play.board());
    }
    EXPECT_EQ(play.target(), 0);
}

TEST(TimeRush, RenumbersEvenTheBubblesThatWaitToPop) {
    Play play;
    play.start(BoardEndless::make(play.scene, EndlessMode::TIMERUSH, 1));
    const RowColTable row = play.board().getGameBoard().list({20, 20, 1, 10}, Cells::Occupied);
    const Piece* last = play.board().getGameBoard()[{20, 10}].bubble;
    // Queued bubbles still stand on the board until they pop, so they have to move with the rows.
    // The 16 new rows take row 20 to row 36, and the piece itself must know its new cell, because
    // that is what is read below.
    play.board().removeBubbleInRemoveTable(row, RemoveQueue::NoScore);
    cutFrom(play, 19);
    play.step();
    EXPECT_EQ(last->getCell(), (RowCol{36, 10}));
}

TEST(TimeRush, KeepsItsCellsItsColoursAndItsSizeThroughManyStages) {
    Play play;
    play.start(BoardEndless::make(play.scene, EndlessMode::TIMERUSH, 1));
    // A copy, taken before any new stage can add a colour, for the comparison after the loop.
    const BubbleTypeTable first = play.board().getInitialBubbleTypeTable();
    const Grid& grid = play.board().getGameBoard();
    for (int stage = 2; stage <= 30; ++stage) {
        // Leaves 17 rows, few enough for the next stage to come in, so the loop counter is also
        // the number of the newest stage.
        cutFrom(play, 18);
        play.runFor(6);
        int pieces = 0;
        for (const RowCol cell : grid.list(Cells::Occupied)) {
            ASSERT_EQ(grid[cell].bubble->getCell(), cell);
            ASSERT_LT(distance(grid[cell].bubble->getPosition(), grid.getCenter(cell)), BUBBLE_LENGTH);
            ASSERT_TRUE(!grid[cell].attach || grid[cell].attach->getCell() == cell);
            pieces += grid[cell].attach ? 2 : 1;
        }
        // A cell owns one piece, or two with an attachment. Any other number of children in the
        // batch means that a piece was left behind by its cell, or lost from the batch while its
        // cell still holds it.
        ASSERT_EQ(std::ssize(play.board().getBatch().getChildren()), pieces);
        ASSERT_LE(grid.getRowCount(), 36);
        // A fourth colour comes with the sixth stage, and a fifth with the sixteenth.
        ASSERT_EQ(play.board().getInitialBubbleTypeTable().getLength(), stage < 6    ? 3
                                                                        : stage < 16 ? 4
                                                                                     : 5)
            << stage;
    }
    // The first three colours must keep their places, with later ones added behind them. The
    // matcher also demands exactly five entries.
    EXPECT_THAT(play.board().getInitialBubbleTypeTable(),
                testing::ElementsAre(first[0], first[1], first[2], testing::_, testing::_));
}

// ---- Boss rush

struct BossRush : Play {
    explicit BossRush(GeneratedBossLevel level) {
        start(std::make_unique<BubbleBoardEndlessBoss>(scene, std::move(level)));
        runFor(1.1);
    }
    // The cast holds because the constructor starts a board of this type. A test that starts
    // another kind of board in this fixture must not call it.
    BubbleBoardEndlessBoss& rush() const { return static_cast<BubbleBoardEndlessBoss&>(board()); }
    const BigBossBubble& boss() const { return *rush().getBosses().at(0); }
};

GeneratedBossLevel drawBossLevel() {
    Random random;
    return generateBossLevel(1, random);
}

TEST(BossRush, GoesFromItsFieldToItsFight) {
    BossRush play(drawBossLevel());
    expectLastRowInPlace(play.board());
    cutFrom(play, 32);
    // During the field this hits an ordinary cell of the board and costs the boss nothing: its
    // health is still 4 when the fight opens.
    play.board().removeBubble(Frame::CENTER, RemoveQueue::Scored);
    play.settle();
    expectLastRowInPlace(play.board());
    EXPECT_TRUE(play.scene.touchesOn);

    EXPECT_EQ(play.scene.shotWipes, 0);
    cutFrom(play, 31);
    // The two runs bracket the hand-over. After 2.9 seconds touches are still off and the fight
    // has not begun, and after 3.1 both have changed.
    play.runFor(2.9);
    EXPECT_FALSE(play.scene.touchesOn || play.rush().isOnBoss());
    EXPECT_EQ(play.scene.shotWipes, 1);  // No shot flies on into the fight.
    EXPECT_LE(getLastRow(play.board()), 15);
    play.runFor(0.2);
    EXPECT_TRUE(play.scene.touchesOn && play.rush().isOnBoss());
    EXPECT_NEAR(play.board().getBatch().getPosition().y, Frame::getHome({5, 6}, screenSize().height).y, 0.01);
    EXPECT_EQ(play.board().getTopPosition(), std::nullopt);

    // Each scored removal at the centre takes one health once updateState has run. The target is
    // read before each hit, so it must stay 0 while one health is left and become 1 after the
    // fourth hit.
    for (int health = 4; health > 0; --health) {
        EXPECT_EQ(play.target(), 0);
        ASSERT_EQ(play.boss().getHeath(), health);
        play.board().removeBubble(Frame::CENTER, RemoveQueue::Scored);
        play.board().updateState();
    }
    EXPECT_EQ(play.target(), 1);
}

/// Its field is one column of eleven rows, down to row 31.
GeneratedBossLevel drawNarrowBossLevel() {
    GeneratedBossLevel level = drawBossLevel();
    level.field = Layout("hN;hN;hN;hN;hN;hN;hN;hN;hN;hN;j");
    // The row count is a member of its own and doesn't follow from the layout, so the two have to
    // be changed together.
    level.fieldRows = 11;
    return level;
}

TEST(BossRush, NoShotInTheFieldSticksOutOfTheScreenOrCountsForASpell) {
    BossRush play(drawNarrowBossLevel());
    const Vec2 atTheWall{BUBBLE_LENGTH, play.board().getScreenPosition({32, 6}).y};
    EXPECT_EQ(play.board().getPutPosition(atTheWall, {31, 6}), (RowCol{32, 6}));
    // Neighbours alternate between two colours, so no group forms and each bubble stays to carry
    // the next, from column 7 to column 14.
    for (int turn = 0; turn < 8; ++turn) play.land(turn % 2 == 0 ? 'k' : 'm', {31, 7 + turn});
    EXPECT_EQ(play.countPlayed(AudioSoundName::bigBossSkill), 0);
}

// While a Magic Bubble or a rescue holds the scrolling, the field's last row stays where it was.
TEST(BossRush, AShotHitsWhatHasLandedBelowTheFieldsLastRow) {
    BossRush play(drawNarrowBossLevel());
    play.board().setFlag(BoardFlag::MOVEDOWNLOCK, true);
    play.land('i', {32, 6});
    play.land('k', {33, 6});
    const RowCol lowest{33, 6};
    EXPECT_EQ(play.board().detectOnHit(play.board().getScreenPosition(lowest)), lowest);
}

/// How far from the middle of the frame the outer ring of the lair lies.
double getReach(const Layout& lair) {
    // Cell centres in the frame are measured from its middle, so the distance from the zero vector
    // is the radius at which a cell circles. It goes to the centre of the outermost bubble, not to
    // its rim. A lair without bubbles gives 0.
    const Grid frame = Frame::makeGrid();
    double reach = 0;
    for (const RowCol cell : frame.list(Cells::Any)) {
        const RowCol source = Frame::toLayoutCell(cell, GeneratedBossLevel::BOSS_CENTER);
        if (lair.at(source.row, source.col) != Level::BUBBLE_NULL)
            reach = std::max(reach, distance({}, frame.getCenter(cell)));
    }
    return reach;
}

// Whichever way a fight turns, its rings come no nearer to a line than their reach.
TEST(BossRush, NoBossNorItsRingsEverTouchAnEdgeLine) {
    // The table returns null past its last row, which ends the loop, so new rows are tested
    // without a change here.
    for (int index = 1; const BossDataRow* row = BossData::getEndlessBossTable(index); ++index) {
        Random random;
        const double reach = getReach(generateBossLevel(1, *row, random).lair);
        for (const double height : {MIN_SCREEN_HEIGHT, MAX_SCREEN_HEIGHT}) {
            FrameMotion motion(row->RotateTable, row->MoveTable);
            Vec2 place = Frame::getHome({5, 6}, height);
            // One minute of motion in steps of a sixtieth of a second.
            for (int step = 0; step < 60 * 60; ++step) {
                place += motion.step(1.0 / 60);
                // The point moved by plus reach would cross the right or the top line first, and
                // the one moved by minus reach the left or the bottom, so two checks cover four
                // sides.
                ASSERT_FALSE(Frame::checkHitWall(place + Vec2{reach, reach}, height) ||
                             Frame::checkHitWall(place - Vec2{reach, reach}, height))
                    << "row " << index;
            }
        }
    }
}

// ---- Duo rush

TEST(DuoRush, AWheelTurnsToItsPatternAndLeavesWhenItsHubHasFaded) {
    Random random;
    const SpeedPattern* second = nullptr;  // Half the time the wheel would stand still instead.
    while (!second || second->size() == 1) second = &EndlessData::getEndlessDuoSpeedTable(2, random);
    // The first pattern turns at 30 degrees a second for 5 seconds, to 150. It then starts from
    // rest and gains -12 degrees a second each second: half of 12 times 25 is 150, so it is back
    // at 0. After its last segment it begins again, which gives the second 150. The pattern from
    // the table must reach the same angles.
    for (const SpeedPattern& pattern : {SpeedPattern{{30, 0, 5}, {0, -12, 5}}, *second}) {
        Play play;
        const GeneratedDuoLevel level{{.gameBubbleTable = Layout("N;N;N;N;NNNNNuh")}, pattern};
        play.start(std::make_unique<BubbleBoardEndlessDuo>(play.scene, level));
        for (const double angle : {150, 0, 150}) {
            play.runFor(5);
            EXPECT_NEAR(play.board().getBatch().getRotation(), angle, 3);
        }
        play.runFor(play.board().removeAnimation() + 0.05);
        EXPECT_EQ(play.scene.getBoard(), nullptr);
    }
}

// A player meets each row of the duo table as the wheels it deals, the colours they come in, how
// readily they turn and the patterns they turn to.
TEST(DuoRush, EachLevelDealsFromItsOwnWheelsPatternsAndSensitivity) {
    struct Deal {
        int colours;
        // Each pair holds the lowest and the highest value that the draws must reach, both
        // included.
        std::pair<int, int> wheels, sensitivity, patterns;
    };
    const Deal first{3, {1, 20}, {30, 80}, {1, 1}};
    const Deal fourth{4, {11, 30}, {30, 100}, {1, 5}};
    const Deal seventh{4, {21, 40}, {30, 100}, {3, 7}};
    const Deal tenth{5, {31, 50}, {30, 100}, {5, 10}};
    const std::map<int, Deal> deals{{1, first},   {2, first},   {3, {3, {1, 20}, {30, 80}, {1, 3}}},
                                    {4, fourth},  {5, fourth},  {6, fourth},
                                    {7, seventh}, {8, seventh}, {9, seventh},
                                    {10, tenth},  {11, tenth},  {12, tenth},
                                    {13, tenth}};
    // Each pattern known by its length and its first segment's speed and time; the still one is 0.
    const std::map<std::tuple<std::size_t, double, double>, int> patternNumbers{
        {{1, 0, -1}, 0}, {{1, 30, -1}, 1}, {{2, 30, 5}, 2},   {{3, 40, 3}, 3},
        {{3, 10, 6}, 4}, {{4, 10, 2}, 5},  {{4, 40, 4}, 6},   {{6, 10, 2}, 7},
        {{4, 40, 3}, 8}, {{5, 40, 5}, 9},  {{7, 40, 1.5}, 10}};
    TestGame game;
    Random random(7);
    for (const auto& [level, deal] : deals) {
        std::set<int> colourCounts, wheels, sensitivities, patterns;
        // The ends of a range count as found only if they were drawn, so with far fewer draws a
        // sound table could fail.
        for (int draw = 0; draw < 1000; ++draw) {
            const GeneratedDuoLevel duo = generateDuoLevel(level, levelData(), random);
            std::set<BubbleTypeCode> colours;
            // Codes without a colour are skipped, and a colour is stored apart from the kind of
            // bubble that carries it, so it counts once for a wheel.
            for (const BubbleTypeCode code : duo.wheel.gameBubbleTable) {
                if (const auto kind = Level::getColorKind(code)) colours.insert(*Level::valueIn(*kind, code));
            }
            colourCounts.insert(static_cast<int>(colours.size()));
            wheels.insert(duo.wheel.level);
            sensitivities.insert(static_cast<int>(duo.wheel.uniqueValue));
            const SpeedSegment& start = duo.speedTable[0];
            const auto pattern = patternNumbers.find({duo.speedTable.size(), start.Speed, start.Time});
            // Has to stop the test, because the next line reads through the iterator. A pattern
            // added to the table needs an entry in patternNumbers.
            ASSERT_NE(pattern, patternNumbers.end()) << "level " << level;
            patterns.insert(pattern->second);
        }
        // Only the largest count is compared, since a single wheel may use fewer colours than its
        // level allows.
        EXPECT_EQ(*colourCounts.rbegin(), deal.colours) << "level " << level;
        EXPECT_EQ(std::pair(*wheels.begin(), *wheels.rbegin()), deal.wheels) << "level " << level;
        EXPECT_EQ(std::pair(*sensitivities.begin(), *sensitivities.rbegin()), deal.sensitivity)
            << "level " << level;
        EXPECT_TRUE(patterns.contains(0)) << "level " << level;  // Some wheels stand still instead.
        // The still pattern is dealt at each of these levels, so with 0 left in the set the lowest
        // number would be 0 throughout.
        patterns.erase(0);
        EXPECT_EQ(std::pair(*patterns.begin(), *patterns.rbegin()), deal.patterns) << "level " << level;
    }
}

TEST(DuoRush, AWheelHasTheColoursOfItsLevel) {
    Play play;
    for (int level = 1; level <= 15; ++level) {
        play.start(BoardEndless::make(play.scene, EndlessMode::DUORUSH, level));
        Random random;
        // Levels past 12 are held against row 12. The row gives an upper limit, not an exact
        // count.
        EXPECT_LE(play.board().getInitialBubbleTypeTable().getLength(),
                  EndlessData::getEndlessDuoTable(std::min(level, 12), random).BubbleType);
        EXPECT_EQ(play.target(), 0);
        play.board().remove();
    }
}

}  // namespace
}  // namespace hexwick
