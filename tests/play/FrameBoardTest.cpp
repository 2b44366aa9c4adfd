// The floating boards: the frame and its motion, the rudder, the big bosses and their spells.
#include "app/boards/BubbleBoardBigBoss.h"
#include "app/creatures/BigBossBubble.h"
#include "app/items/Item.h"
#include "app/utils/AudioEx.h"
#include "play/Play.h"

namespace hexwick {
namespace {

// Checks boards that float around a centre instead of hanging from the top: first the geometry and
// motion of the frame alone, then the rudder, then fights with big bosses. Layouts are short texts
// in which a dot is an empty cell and the centre is usually row 5, column 6; on the board that
// centre becomes row 11, column 11. Fight starts an Arena with a boss row written in the test, and
// its turns drive the spells, while the tests by level let Play pick the row. DT is the step of
// the motion tests.
constexpr double DT = 1.0 / 60;

// Takes the text by value because the dots are replaced in place before the layout is read.
Layout parse(std::string text) {
    std::ranges::replace(text, '.', Level::BUBBLE_NULL);
    return Layout(text);
}

TEST(Frame, KeepsEveryCellWhereTheLayoutHasIt) {
    const Grid frame = Frame::makeGrid();
    // One centre lies in an odd row and one in an even row. Those rows are shifted against each
    // other by half a cell, so a mapping that ignores the parity would pass for one centre and
    // fail for the other.
    for (const RowCol center : {RowCol{5, 6}, RowCol{6, 5}}) {
        for (const RowCol cell : frame.list(Cells::Any)) {
            const Vec2 hung = Frame::getHome(Frame::toLayoutCell(cell, center), 800);
            ASSERT_LT(distance(Frame::getHome(center, 800) + frame.getCenter(cell), hung), 1e-6);
        }
    }
}

TEST(Frame, FindsItsCentre) {
    // The bubbles stand at row 3, column 2 and at row 8, column 9. Both middles are 5.5, and both
    // come out as 6.
    EXPECT_EQ(Frame::getCenterBubble(parse(".;.;.h;.;.;.;.;........h")), (RowCol{6, 6}));
    // With hubs at {1, 1}, {3, 3} and {3, 5}, the answer is neither the first nor the last of
    // them.
    EXPECT_EQ(Frame::getDuo(parse("u;.;..u.u")), (RowCol{3, 3}));
    EXPECT_EQ(Frame::getDuo(parse("h")), std::nullopt);
}

TEST(FrameMotion, APushDiesAwayShortOfItsFullAngle) {
    FrameMotion motion({.RotateFlag = true, .RotateRate = 45});
    // The lever is 100 points and the rate of 45 gives 0.6 degrees a point, so the full angle is
    // 60.
    motion.push({{-100, 0}, {0, 800}}, {});
    motion.step(DT);
    EXPECT_NEAR(motion.getRotation(), 60 * 0.03, 1e-6);
    for (int frame = 0; frame < 200; ++frame) motion.step(DT);
    // Each step turns 3% of what is left, starting with 1.8 degrees. The push ends when a step
    // would be about 0.1 degrees, with 0.1 / 0.03 = 3.33 degrees still to go, so it stops near
    // 56.67. That takes about 95 steps, well inside the 200.
    EXPECT_NEAR(motion.getRotation(), 60 - 0.1 / 0.03, 0.11);
}

TEST(FrameMotion, TravelsItsLegsAndComesHome) {
    FrameMotion motion({}, {true, 40, {{65, 0}, {-65, 0}}});
    Vec2 place;
    for (const double end : {65, 0}) {
        // 65 points at 40 a second take 1.625 seconds, or 97.5 steps. The 98th step must be cut
        // short to end exactly on 65, and what is left of it is not carried into the next leg.
        for (int frame = 0; frame < 98; ++frame) place += motion.step(DT);
        EXPECT_NEAR(place.x, end, 1e-6);
    }
    EXPECT_NEAR(motion.step(DT).x, 40 * DT, 1e-6);
}

// ---- The rudder

const std::string ABOVE_HUB = ".;.;.;.;";

TEST(Rudder, IsWonWhenTheHubIsBareAndGivesItUpOnlyThen) {
    Play play{ABOVE_HUB + ".....uhhj", LevelType::Rotating};
    // The hub can't be removed while bubbles still hang on it: the call returns false and the
    // target stays at 0.
    EXPECT_FALSE(play.board().removeBubble(Frame::CENTER, RemoveQueue::Scored));
    EXPECT_EQ(play.target(), 0);
    // The third h completes the group. The j hung on it and drops, which leaves the hub bare and
    // wins the target at once.
    play.land('h', {12, 12});
    EXPECT_EQ(play.target(), 1);
    EXPECT_EQ(play.scene.dropped, "j");

    play.board().dropAllTheBubble();
    play.settle();
    EXPECT_EQ(play.countPlayed(AudioSoundName::targetCollect), 1);
    // The hub is collected as a target, so it must not show up among the dropped bubbles.
    EXPECT_EQ(play.scene.dropped, "j");
}

TEST(Rudder, APufferfishBesideTheHubBlowsItOffAndSoCollectsIt) {
    Play play{ABOVE_HUB + "....Uuhj", LevelType::Rotating};
    play.board().removeBubble({11, 10}, RemoveQueue::Scored);
    play.settle();
    EXPECT_EQ(play.rows(), "");
    EXPECT_EQ(play.scene.dropped, "jh");
    EXPECT_EQ(play.countPlayed(AudioSoundName::targetCollect), 1);
    EXPECT_EQ(play.target(), 1);
}

// At the usual sensitivity of 45, a push is 0.6 degrees for each point of lever, here 106.875.
TEST(Rudder, TurnsAwayFromAShotAndIsHitWhereItNowStands) {
    Play play{ABOVE_HUB + ".....uhj", LevelType::Rotating};
    // Read before the shot, because the same cell gives another screen position once the board has
    // turned.
    const Vec2 before = play.board().getScreenPosition({11, 13});
    play.land('k', {12, 13});
    EXPECT_NEAR(play.board().getBatch().getRotation(), -(0.6 * 106.875 - 0.1 / 0.03), 0.2);
    EXPECT_EQ(play.board().detectOnHit(before), std::nullopt);
    EXPECT_EQ(play.board().detectOnHit(play.board().getScreenPosition({11, 13})), (RowCol{11, 13}));
}

TEST(Rudder, BurstsWhatHangsBelowTheBottomLine) {
    Play play{".;.;.;.;.;.;.;.;.;.....u;.....h;.....h;.....h", LevelType::Rotating};
    play.scene.combo = 1;
    play.step();
    // The third h hangs three rows below the hub and is the one that bursts, for 10 points at a
    // combo of 1. The two above it stay.
    EXPECT_EQ(play.rows(), ";;;;;;;;;;..........u;.........h;..........h");
    EXPECT_EQ(play.score(), 10);
}

TEST(Rudder, BurstsWhatItSwingsOntoAnEdgeLineButForElectricBubbles) {
    Play play{".;.;...Qjuhk", LevelType::RotatingConstant};
    play.scene.combo = 1;
    play.runFor(12);
    EXPECT_NEAR(play.board().getBatch().getRotation(), 360, 1);
    // Q and k both sit two cells from the hub, so a full turn carries both over the same edge
    // lines. The k bursts and the Q stays. The turn takes 12 seconds at 30 degrees a second.
    EXPECT_EQ(play.rows(), ";;;;;;;;;;........Qjuh");
    EXPECT_EQ(play.score(), 10);
}

// ---- Big bosses

const std::string HEXAGON = ".;.;.;....vv;....vvvhj;....vv;.";

/// A fight to a row of the test's own.
class Arena final : public BubbleBoardBigBoss_Base {
public:
    Arena(PlayScene& scene, const BossDataRow& row, const std::string& text)
        : BubbleBoardBigBoss_Base(scene, row), layout(parse(text)) {}

    // Lays the text with its cell {5, 6} on the centre of the frame before the bosses are added.
    // With h and j as the sole colours in play, a boss that changes colour has just one other to
    // take.
    void initialBoard() override {
        layAround(layout, {5, 6});
        addBigBossBubbles();
        initBubbleTypeTable(std::array{'h', 'j'});
        initialBoss();
    }

private:
    Layout layout;
};

struct Fight : Play {
    // The row is copied into the member before the body runs, and the arena is built from that
    // copy. The argument is often a temporary that is gone after this constructor, while the board
    // plays on.
    explicit Fight(const BossDataRow& fight, const std::string& layout = HEXAGON) : row(fight) {
        start(std::make_unique<Arena>(scene, row, layout));
    }

    const BigBossBubble& boss() const { return *static_cast<Arena&>(board()).getBosses().at(0); }
    // Asks for the colour at the moment of the shot, since the boss changes it after a hit. The
    // cell {11, 9} touches the left side of a hexagon and must be empty.
    void hit() { land(boss().getBossBubbleValue(), {11, 9}); }
    /// A turn that leaves the board as it was.
    void pass() {
        // The k stands beside the j at {11, 14}, so it makes no group and touches no boss. Taking
        // it away without a score leaves just the turn that was counted, which is what moves the
        // spells on.
        put('k', {11, 15});
        board().removeBubble({11, 15}, RemoveQueue::NoScore);
    }
    int count(bool (*isKind)(BubbleTypeCode)) const {
        // Counts characters in the text of the board, one for each cell.
        return static_cast<int>(std::ranges::count_if(rows(), isKind));
    }

    BossDataRow row;
};

TEST(BigBoss, ItsColourHurtsItOnceAndAnyOtherMakesItLaugh) {
    Fight fight({.BossTable = {{1, 3}}});
    const BubbleTypeCode first = fight.boss().getBossBubbleValue();
    fight.land(first, {10, 9});  // Beside two of its cells.
    // Two of the boss's cells are touched, yet the shot costs one health, from 3 to 2.
    EXPECT_EQ(fight.boss().getHeath(), 2);
    EXPECT_NE(fight.boss().getBossBubbleValue(), first);
    EXPECT_FALSE(fight.board().getGameBoard().isOccupied({10, 9}));
    EXPECT_EQ(fight.score(), 0);

    fight.land(first, {10, 9});
    EXPECT_EQ(fight.boss().getHeath(), 2);
    // A wrong colour changes the boss too, and with two colours in play it has to come back to the
    // first.
    EXPECT_EQ(fight.boss().getBossBubbleValue(), first);
    EXPECT_TRUE(fight.board().getGameBoard().isOccupied({10, 9}));
    // One laugh comes when the fight opens and one from the wrong shot.
    EXPECT_EQ(fight.countPlayed(AudioSoundName::bigBossMaleLaugh), 2);
}

TEST(BigBoss, LaughsInTheVoiceOfItsType) {
    for (int type = 1; type <= 7; ++type) {
        Fight fight({.BossTable = {{type, 3}}});
        const bool isFemale = type == 3 || type == 5 || type == 6;
        EXPECT_EQ(fight.countPlayed(AudioSoundName::bigBossFemaleLaugh), isFemale ? 1 : 0) << type;
        EXPECT_EQ(fight.countPlayed(AudioSoundName::bigBossMaleLaugh), isFemale ? 0 : 1) << type;
    }
}

TEST(BigBoss, AJokerOrABombHurtsItOnceWithoutALaugh) {
    for (const ItemType item : {ItemType::BAIDA, ItemType::ZHADAN}) {
        Fight fight({.BossTable = {{3, 3}}});
        fight.put(Item::make(item), {10, 9});
        fight.settle();
        EXPECT_EQ(fight.boss().getHeath(), 2);
        // Type 3 has the female voice, and the one laugh counted is that of the opening.
        EXPECT_EQ(fight.countPlayed(AudioSoundName::bigBossFemaleLaugh), 1);
        EXPECT_FALSE(fight.board().getGameBoard().isOccupied({10, 9}));
    }
}

TEST(BigBoss, ItsColourStaysInPlayWhenNoBubbleHasIt) {
    Fight fight({.BossTable = {{1, 3}}}, ".;.;.;....vv;....vvv;....vv");
    fight.hit();
    EXPECT_THAT(fight.board().getBubbleTypeTable(), testing::ElementsAre(fight.boss().getBossBubbleValue()));
}

TEST(BigBoss, ItsDeathFlingsItsRingAndSparesWhatHangsOnAnother) {
    Fight fight({.BossTable = {{1, 1}, {2, 1}}}, ".;.;.;.vv...vv;.vvvhjvvv;.vv...vv;..k;.m");
    fight.land(fight.boss().getBossBubbleValue(), {9, 8});
    EXPECT_EQ(fight.target(), 1);
    // The h lay in the ring of the dead boss and is gone, although it touched the j. The j stays
    // because it hangs on the second boss.
    EXPECT_EQ(fight.rows(), ";;;;;;;;;...........vv;..........jvvv;...........vv");
    ASSERT_EQ(fight.scene.dropped.substr(0, 3), "mkh");
    EXPECT_EQ(fight.scene.dropDirections[0], DOWN);
    // The h stood to the right of the dead boss, so it flies to the right. The m, which hung below
    // the ring on the k, has simply fallen.
    EXPECT_GT(fight.scene.dropDirections[2].value().x, 0);
}

TEST(BigBoss, ItsDeathMayOutlastItsBoard) {
    Fight fight({.BossTable = {{1, 1}}});
    // Uses put and not land, so that the death is still playing when the board is removed two
    // lines below.
    fight.put(fight.boss().getBossBubbleValue(), {11, 9});
    EXPECT_EQ(fight.target(), 1);
    fight.board().removeAnimation();
    EXPECT_EQ(findAll<BigBossBubble>(fight.scene).size(), 1U);
    fight.settle();
    EXPECT_TRUE(findAll<BigBossBubble>(fight.scene).empty());
}

TEST(BigBoss, StandsOnItsCentreCellOrATriangleTenPointsBelowIt) {
    // A hexagon's first cell is its top left one, so its centre is half a cell to the right and
    // one row down. The top row of a triangle has four cells, whose middle is one and a half cells
    // from the first.
    const struct {
        std::string layout;
        Vec2 offset;  ///< From its first cell.
    } cases[] = {{HEXAGON, {CELL_PITCH / 2, -ONE_ROW_HEIGHT}},
                 {".;.;.;...vvvv;....vvv;....vv;.....v", {1.5 * CELL_PITCH, -ONE_ROW_HEIGHT - 10}}};
    for (const auto& [layout, offset] : cases) {
        Fight fight({.BossTable = {{1, 3}}}, layout);
        const Vec2 first = fight.board().getGameBoard().getCenter(fight.boss().getBossBubbleTable()[0]);
        EXPECT_NEAR(fight.boss().getPosition().x, first.x + offset.x, 0.01) << layout;
        EXPECT_NEAR(fight.boss().getPosition().y, first.y + offset.y, 0.01) << layout;
    }
}

TEST(BigBoss, RingsAreTheLayersAroundItsFootprint) {
    const RowColTable triangle = getFootprintCells(Footprint::Triangle, {10, 9});
    const RowColTable inner{{9, 9},   {9, 10}, {9, 11},  {9, 12},  {9, 13},  {10, 8},  {10, 13}, {11, 9},
                            {11, 13}, {12, 9}, {12, 12}, {13, 10}, {13, 12}, {14, 10}, {14, 11}};
    EXPECT_EQ(getRingCells(triangle, 1), inner);
    // Each further layer of cells has six more than the one inside it: 15 and then 21 for the
    // triangle, 12 and then 18 for the hexagon.
    EXPECT_EQ(getRingCells(triangle, 2).getLength(), 21);
    EXPECT_EQ(getRingCells(getFootprintCells(Footprint::Hexagon, {9, 9}), 2).getLength(), 18);
}

TEST(Spell, IsCastAfterItsDelayAndThenAtItsInterval) {
    // The interval is 7 and the delay 3, so the casts fall on turns 3 + 7 = 10, 17 and 24. The
    // spell gives 5 health, but the boss can't go above the 3 it began with.
    Fight fight({.BossTable = {{1, 3}}, .SpellTable = {{7, 3, BossSpellType::ADDHEALTH, {.health = 5}}}});
    fight.hit();
    std::vector<int> casts;
    // Starts at 2 because the hit above was the first turn. Health is read before the turn is
    // played, so turn 10 still shows 2.
    for (int turn = 2; turn <= 24; ++turn) {
        EXPECT_EQ(fight.boss().getHeath(), turn <= 10 ? 2 : 3);
        fight.pass();
        if (fight.countPlayed(AudioSoundName::bigBossSkill) > std::ssize(casts)) casts.push_back(turn);
    }
    EXPECT_THAT(casts, testing::ElementsAre(10, 17, 24));
}

// The boss of level 80 heals every 18 turns, by one health each time.
TEST(Spell, ALevelsBossHealsOneHealthOnItsTurn) {
    Fight fight(*BossData::getAllBossTable(BossData::getBossIndex(80)));
    fight.hit();
    fight.hit();
    for (int turn = 3; turn <= 18; ++turn) {
        EXPECT_EQ(fight.boss().getHeath(), 3) << turn;
        fight.pass();
    }
    EXPECT_EQ(fight.boss().getHeath(), 4);
}

TEST(Spell, EachSeesWhatTheOneBeforeItLeft) {
    const SpellParams toPlanks{.targetType = {BubbleGroup::NORMAL}, .changeType = 'R'};
    Fight fight(
        {.BossTable = {{1, 3}},
         .SpellTable = {{1, 0, BossSpellType::PUTAROUND, {}},
                        {1, 0, BossSpellType::CHANGEAROUND, toPlanks},
                        {1, 0, BossSpellType::PUTAROUND, {.size = 2, .putType = BubbleGroup::HARD}}}});
    fight.pass();
    // The first spell fills the 11 empty cells of the ring beside the h, and the second turns
    // those 12 into R. The third fills the second ring, 18 cells less the one of the j, so 17 hard
    // bubbles and one normal bubble are left. Another order of casting would give other counts.
    EXPECT_EQ(std::ranges::count(fight.rows(), 'R'), 12);
    EXPECT_EQ(fight.count(Level::isHardBubble), 17);
    EXPECT_EQ(fight.count(Level::isNormalBubble), 1);
}

TEST(Spell, PutsTheKindThatItNames) {
    using enum BubbleGroup;
    const std::pair<BubbleGroup, bool (*)(BubbleTypeCode)> kinds[] = {{NORMAL, Level::isNormalBubble},
                                                                      {HARD, Level::isHardBubble},
                                                                      {YUN, Level::isYunBubble},
                                                                      {ICE, Level::isIceBubble}};
    for (const auto& [word, isKind] : kinds) {
        Fight fight(
            {.BossTable = {{1, 3}}, .SpellTable = {{1, 0, BossSpellType::PUTAROUND, {.putType = word}}}});
        // The layout already has two normal bubbles, so what counts is the difference.
        const int before = fight.count(isKind);
        fight.pass();
        EXPECT_EQ(fight.count(isKind) - before, 11)
            << static_cast<int>(word);  // The empty cells of its ring.
    }
}

// The first two bosses of the boss rush: each starts with 4 health, and the clouds on their rings come and go
// on the turns of their rows.
TEST(Spell, TheRushsFirstBossesCloudTheirRingsOnTheirTurns) {
    const struct {
        int index;
        std::vector<int> clouds;  ///< After each turn.
    } cases[] = {{1, {0, 0, 0, 0, 0, 0, 0, 12, 12}}, {2, {0, 0, 0, 0, 0, 11, 0, 0, 12}}};
    for (const auto& [index, clouds] : cases) {
        Fight fight(*BossData::getEndlessBossTable(index));
        EXPECT_EQ(fight.boss().getHeath(), 4) << index;
        std::vector<int> counted;
        // Counts are taken after the turn, so the first entry belongs to turn 1 and the eighth to
        // turn 8.
        for (std::size_t turn = 0; turn < clouds.size(); ++turn) {
            fight.pass();
            counted.push_back(fight.count(Level::isYunBubble));
        }
        EXPECT_EQ(counted, clouds) << index;
    }
}

TEST(Spell, TakesBubblesAwayWithoutPointsAndDropsWhatHungOnThem) {
    using enum SpellRemoval;
    // The k hangs on the j and the j on the h, which alone lies in the ring. With DROP the h falls
    // with the others. With REMOVE or DESTROY it vanishes where it is, and just the two that hung
    // on it fall.
    for (const auto& [how, dropped] : {std::pair{DROP, "kjh"}, {REMOVE, "kj"}, {DESTROY, "kj"}}) {
        const SpellParams params{.targetType = {BubbleGroup::ALL}, .spellType = how};
        Fight fight({.BossTable = {{1, 3}}, .SpellTable = {{1, 0, BossSpellType::REMOVEAROUND, params}}});
        fight.land('k', {11, 15});
        EXPECT_EQ(fight.scene.dropped, dropped);
        EXPECT_EQ(fight.count(Level::isNormalBubble), 0);
        EXPECT_EQ(fight.score(), 0);
    }
}

// The shot after a Magic Bubble may bring the spell down on a bubble that the beam has set shaking.
TEST(Spell, ThatDestroysAShakingTargetLetsTheMagicBubbleEnd) {
    const SpellParams params{.targetType = {BubbleGroup::NORMAL}, .spellType = SpellRemoval::DESTROY};
    Fight fight({.BossTable = {{1, 3}}, .SpellTable = {{1, 0, BossSpellType::REMOVEAROUND, params}}},
                ".;.;.;....vv;...hvvvhj;....vv;.");
    fight.touch(Item::make(ItemType::TONGSE), {11, 13});
    const Grid& grid = fight.board().getGameBoard();
    const RowCol far{11, 9};
    // The far h has left its centre, which shows that it is shaking. Without this wait the spell
    // could strike before the beam had reached it.
    ASSERT_TRUE(fight.runUntil([&] { return grid[far].bubble->getPosition() != grid.getCenter(far); }));
    fight.pass();
    ASSERT_FALSE(grid.isOccupied(far));
    // The limit turns a Magic Bubble that waits for its lost target into a failure instead of an
    // endless run.
    EXPECT_TRUE(fight.runUntil([&] { return fight.board().isSettled(); }, 5));
    EXPECT_EQ(fight.scene.combo, 1);
}

TEST(Frame, ABlastBlowsABossesCellsNowhere) {
    Play play{HEXAGON, LevelType::BigBoss, 60};
    const Grid& grid = play.board().getGameBoard();
    play.board().blowAway(grid.list(Cells::Occupied), {});
    // The h and the j are blown away, and the seven cells of the boss stay.
    EXPECT_EQ(grid.list(Cells::Occupied).getLength(), 7);
}

// Each spell of a level's fight has its own delay and interval: the turns of the first 24 with a cast, once
// for each spell cast in it.
TEST(BigBoss, ALevelsSpellsComeOnTheTurnsOfItsFight) {
    const struct {
        int level;
        std::vector<int> casts;
    } cases[] = {{29, {7, 8, 10, 14, 15, 17, 21, 22, 24}}, {45, {10, 10, 10, 12, 17, 17, 18, 19, 19, 21}}};
    for (const auto& [level, casts] : cases) {
        SCOPED_TRACE(level);
        Play play{HEXAGON, LevelType::BigBoss, level};
        std::vector<int> counted;
        for (int turn = 1; turn <= 24; ++turn) {
            const int before = play.countPlayed(AudioSoundName::bigBossSkill);
            play.put('k', {11, 15});
            play.board().removeBubble({11, 15}, RemoveQueue::NoScore);
            play.settle();
            // Adds the turn once for each cast heard in it: none for a quiet turn, three times 10
            // when three spells fall on turn 10.
            counted.insert(counted.end(), play.countPlayed(AudioSoundName::bigBossSkill) - before, turn);
        }
        EXPECT_EQ(counted, casts);
    }
}

// Level 29's board stands still. Level 45's travels at 55 points a second: 90 to the right, which takes
// 1.64 s, then back, 20 points of the way by the end of the second second.
TEST(BigBoss, ALevelsBoardTravelsAsItsRowSays) {
    const struct {
        int level;
        double afterOne, afterTwo;
    } cases[] = {{29, 0, 0}, {45, 55, 70.5}};
    for (const auto& [level, afterOne, afterTwo] : cases) {
        Play play{HEXAGON, LevelType::BigBoss, level};
        const Vec2 start = play.board().getBatch().getPosition();
        play.runFor(1);
        EXPECT_NEAR(play.board().getBatch().getPosition().x - start.x, afterOne, 1) << level;
        play.runFor(1);
        EXPECT_NEAR(play.board().getBatch().getPosition().x - start.x, afterTwo, 1) << level;
        // Compared exactly, since these boards travel sideways and their height must not change at
        // all.
        EXPECT_EQ(play.board().getBatch().getPosition().y, start.y) << level;
    }
}

TEST(BigBoss, ALevelTakesItsFightFromItsNumber) {
    for (const auto& [level, health] :
         {std::pair{29, 6}, {45, 5}, {60, 6}, {80, 5}, {100, 4}, {130, 7}, {160, 9}}) {
        SCOPED_TRACE(level);
        // The layout is the same for each level, so the ten cells below come from the text and
        // just the health from the level's number.
        Play play{".;.;.;...vvvv;....vvv;....vv;.....v;....hj", LevelType::BigBoss, level};
        // The cast to a reference throws if the level made another kind of board.
        const auto bosses = dynamic_cast<BubbleBoardBigBoss&>(play.board()).getBosses();
        ASSERT_EQ(bosses.size(), 1U);
        EXPECT_EQ(bosses[0]->getHeath(), health);
        EXPECT_EQ(bosses[0]->getBossBubbleTable().getLength(), 10);
        EXPECT_EQ(play.board().getTopPosition(), std::nullopt);
    }
    Play pair{".;.;.;.vv...vv;.vvvhjvvv;.vv...vv", LevelType::BigBoss, 100};
    std::vector<int> healths;
    for (const BigBossBubble* boss : dynamic_cast<BubbleBoardBigBoss&>(pair.board()).getBosses())
        healths.push_back(boss->getHeath());
    // Two bosses laid at level 100 get 4 health each, as much as a single one does, and don't
    // share it.
    EXPECT_THAT(healths, testing::ElementsAre(4, 4));
}

}  // namespace
}  // namespace hexwick
