// A level from its first shot to its result, through the real launcher, drop field and end check.
#include <map>
#include <numbers>
#include <set>

#include "LevelFixture.h"
#include "TrapFixture.h"
#include "app/bubbles/Bubble.h"
#include "app/items/Item.h"
#include "app/scenes/EndlessSceneTime.h"
#include "app/scenes/LevelScene.h"
#include "app/string/CustomLabel.h"
#include "app/views/endlessScene/EndlessScoreTime.h"
#include "app/views/levelScene/ScrollNode.h"
#include "app/views/playLevelScene/ButtonPlayItem.h"
#include "app/views/playLevelScene/HeroMode.h"
#include "app/views/playLevelScene/ItemBoard.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/ScoreDisplay.h"
#include "app/views/playLevelScene/ZhangYu.h"
#include "app/views/popUp/LosePopUp.h"
#include "app/views/popUp/SaveMePopUp.h"
#include "app/views/popUp/WinPopUp.h"

namespace hexwick {
namespace {

constexpr Vec2 UP{240, 600};
const std::string PLANKS = "RRRRRRRRRRR";

int countShots(const LevelGame& game) {
    return game.scene.score->getTally().useBubble;
}

// Also a budget smaller than the launcher's slots, which it then does not fill, and an item loaded on top.
TEST(LevelPlay, TheBudgetIsExactlyTheShotsThatCanBeFired) {
    const struct {
        BoosterTable boosters;
        int budget, shots;
        bool withItem = false;
    } cases[] = {{{}, 3, 4, true},
                 {{}, 1, 1},
                 {{}, 2, 2},
                 {{}, 3, 3},
                 {{}, 4, 4},
                 {{Goods::SANQIU}, 1, 1},
                 {{Goods::SANQIU}, 2, 2},
                 {{Goods::SANQIU}, 3, 3},
                 {{Goods::SANQIU}, 4, 4},
                 {{Goods::JIAWU}, 4, 9}};
    for (const auto& [boosters, budget, shots, withItem] : cases) {
        LevelGame game(makeLevel(PLANKS, budget), boosters);
        if (withItem) game.launcher().useItem(ItemType::BAIDA);
        const CustomLabel& count = *findAll<CustomLabel>(game.launcher()).at(0);
        std::vector<int> shown;
        ASSERT_TRUE(game.runUntil([&] {
            shown.push_back(std::stoi(count.getText()));
            game.tap(Vec2{100 + 30 * countShots(game), 600});
            return game.scene.getTopPopUp() != nullptr;
        }));
        const std::string what = std::to_string(budget) + " for " +
                                 std::to_string(game.scene.gameConfig.shootBubbleNumber) + " slots";
        EXPECT_EQ(countShots(game), shots) << what;
        EXPECT_EQ(std::ranges::max(shown), shots) << what;
        EXPECT_EQ(std::ranges::min(shown), 0) << what;
        EXPECT_TRUE(game.scene.find<SaveMePopUp>()) << what;
    }
}

/// For each coloured cell of a layout of two rows, its colour and the colour that the board shows there.
std::vector<std::pair<int, int>> getRepainting(const std::string& layout, RandomType randomType, int colours,
                                               std::uint64_t seed) {
    LevelDataTable record = makeLevel(layout, 30);
    record.randomType = randomType;
    record.bubbleTypeNum = colours;
    LevelGame game(record, {}, {.seed = seed});
    const auto colourOf = [](BubbleTypeCode code) {
        return *Level::indexIn(*Level::getColorKind(code), code);
    };
    std::vector<std::pair<int, int>> painted;
    const Grid& grid = game.scene.board->getGameBoard();
    for (const RowCol cell : grid.list(Cells::Occupied)) {
        const BubbleTypeCode was = layout.at(static_cast<std::size_t>((cell.row - 1) * 12 + cell.col - 1));
        painted.emplace_back(colourOf(was), colourOf(grid[cell].bubble->getType()));
    }
    return painted;
}

// Plain, hard, cloud and ice bubbles alike: one new colour for each old one, or a single colour for all.
TEST(LevelPlay, ARecordOfMixedColoursIsRepaintedOnItsBoard) {
    const std::string layout = "hijAkbHlmna;BCcIJdDEeK";
    bool isChanged = false;
    for (std::uint64_t seed = 0; seed < 5; ++seed) {
        std::map<int, std::set<int>> given;
        for (const auto& [was, now] : getRepainting(layout, RandomType::Permuted, 7, seed)) {
            given[was].insert(now);
            isChanged = isChanged || was != now;
        }
        std::set<int> used;
        for (const auto& [was, now] : given) {
            EXPECT_EQ(now.size(), 1U) << "colour " << was;
            used.insert(now.begin(), now.end());
        }
        EXPECT_EQ(used.size(), given.size());

        std::set<int> scattered;
        for (const auto& [was, now] : getRepainting(layout, RandomType::Scattered, 1, seed))
            scattered.insert(now);
        EXPECT_EQ(scattered.size(), 1U);
    }
    EXPECT_TRUE(isChanged);
}

// A wheel has no top: a shot that passes it rises to the ceiling line, comes down, and lands on the end
// of an arm that it could not reach on its way up.
TEST(LevelPlay, OnAWheelAShotComesDownFromTheCeilingOntoWhatItMeets) {
    LevelDataTable record = makeLevel(".;......ijk;......l;.....m;.....u", 30);
    record.levelType = LevelType::Rotating;
    LevelGame game(record);
    const auto countBubbles = [&] {
        return game.scene.board->getGameBoard().list(Cells::Occupied).getLength();
    };
    const int before = countBubbles();
    const double angle = 63 * std::numbers::pi / 180;
    game.shootAt(SHOOT_POSITION + Vec2{std::cos(angle), std::sin(angle)} * 100);
    EXPECT_EQ(countBubbles(), before + 1);
}

TEST(LevelPlay, AWinThrowsTheSpareShotsIntoTheBucketsAndIsRecorded) {
    LevelGame game(makeLevel("hhhhhhhhhhh", 6));
    game.shootAt(UP);
    game.tap(UP);
    Node& card = game.waitFor<WinPopUp>();
    EXPECT_EQ(countShots(game), 1);
    const LevelResult saved = game.readSavedGame()->LevelData[13];
    EXPECT_GE(saved.score, 12 * 10 + 5 * 100);
    EXPECT_EQ(saved.star, 2);
    const Handle<Scene> played = game.scene;
    game.click(getActionButton(card));
    game.runFor(1);
    EXPECT_FALSE(played);
}

// Only the win of the highest open level opens another, which the marker then walks to.
TEST(LevelPlay, AWinOfAnOlderLevelReturnsToAStillMap) {
    LevelGame game(makeLevel("hhhhhhhhhhh", 6));
    playerData().setCurrentLevel(20);
    game.shootAt(UP);
    game.tap(UP);
    game.click(getActionButton(game.waitFor<WinPopUp>()));
    game.runFor(1);
    auto& map = dynamic_cast<LevelScene&>(game.getScene());
    EXPECT_FALSE(map.isTouchBlocked());
    EXPECT_EQ(game.readSavedGame()->CurrentLevel, 20);
    const auto buttons = findAll<LevelButton>(map);
    EXPECT_TRUE(buttons.at(19)->isEnabled());
    EXPECT_EQ(findAll<ScrollNode>(map).at(0)->getMap().getSkarrow()->getPosition(),
              buttons.at(19)->getPosition());
}

// The second shot is still on its way when the first reaches the goal, and never lands.
TEST(LevelPlay, ReachingTheGoalEndsEveryShotStillInFlight) {
    LevelGame game(makeLevel("hhhhhhhhhhh", 6));
    game.tap(UP);
    ASSERT_TRUE(game.runUntil([&] { return game.scene.controlItem->canShoot(); }));
    game.tap({60, 700});
    ASSERT_EQ(countShots(game), 2);
    game.waitFor<WinPopUp>();
    for (int col = 1; col <= 11; ++col) {
        const RowCol cell{1, col};
        EXPECT_FALSE(game.scene.board->getGameBoard()[cell].bubble) << col;
    }
}

TEST(LevelPlay, AChainOfBlastsFromTheLastShotStillWins) {
    LevelGame game(makeLevel("RRRUUUUUUUU;RR", 2, 9));
    game.shootAt({60, 680});
    game.shootAt({440, 700});
    ASSERT_TRUE(game.runUntil([&] { return game.scene.getTopPopUp() != nullptr; }));
    EXPECT_TRUE(game.scene.find<WinPopUp>());
}

TEST(LevelPlay, AMonsterStruckByTheLastShotsLaneStillWins) {
    LevelDataTable record = makeLevel("Rvv;vvv;.vv", 2, 1);
    record.levelType = LevelType::DefeatBoss;
    LevelGame game(record);
    game.launcher().removeBubbleInShootBox(1);
    game.launcher().useItem(ItemType::DIANCI);
    game.launcher().removeBubbleInShootBox(1);
    game.shootAt({400, 700});
    ASSERT_TRUE(game.runUntil([&] { return game.scene.getTopPopUp() != nullptr; }));
    EXPECT_TRUE(game.scene.find<WinPopUp>());
}

// The field lies empty while the offer waits, which is no time for anything to be stuck in it.
// With two slots two of the five come loaded and three wait; with three slots, three and two.
TEST(Continue, LoadsEverySlotOfTheLauncherAgain) {
    for (const BoosterTable& boosters : {BoosterTable{}, BoosterTable{Goods::SANQIU}}) {
        LevelGame game(makeLevel(PLANKS, 1), boosters);
        const int slots = game.scene.gameConfig.shootBubbleNumber;
        SCOPED_TRACE(slots);
        playerData().addDiamond(2);
        game.shootAt(UP);
        Node& offer = game.waitFor<SaveMePopUp>();
        game.click(getActionButton(offer));
        ASSERT_TRUE(game.runUntil([&] { return game.scene.controlItem->canShoot(); }));
        EXPECT_EQ(game.launcher().countLoaded(), slots);
        EXPECT_EQ(game.scene.score->getBubbleAmount(), 5 - slots);
    }
}

TEST(DropField, AfterAContinueWhatStillFallsReachesTheBuckets) {
    LevelGame game(makeLevel(PLANKS, 2));
    playerData().addDiamond(2);
    for (const double x : {100, 380}) game.shootAt({x, 600});
    Node& offer = game.waitFor<SaveMePopUp>();
    game.runFor(4);
    game.click(getActionButton(offer));
    for (int shot = 1; shot < 5; ++shot) game.shootAt({60 + 60 * shot, 600});

    // The last of the five more shots goes while a bubble falls from the top of the screen.
    game.scene.physicalWorldNode->launch(Bubble::make('h'), {240, 800}, {});
    const int before = game.scene.score->getTally().currentScore;
    game.shootAt(UP);
    game.waitFor<SaveMePopUp>();
    EXPECT_GE(game.scene.score->getTally().currentScore - before, 100);
}

TEST(DropField, EachBucketPaysItsPointsAndABumperChainGrows) {
    LevelGame game(makeLevel(PLANKS, 9));
    PhysicalWorldNode& field = *game.scene.physicalWorldNode;
    const auto pointsFor = [&](Vec2 from, double seconds) {
        const int before = game.scene.score->getTally().currentScore;
        field.launch(Bubble::make('h'), from, {});
        game.runFor(seconds);
        return game.scene.score->getTally().currentScore - before;
    };
    const struct {
        double x;
        int points;
        AudioSoundName splash;
    } buckets[] = {{48, 100, AudioSoundName::tongWater1},
                   {143, 500, AudioSoundName::tongWater2},
                   {240, 1000, AudioSoundName::tongWater3},
                   {337, 500, AudioSoundName::tongWater3},
                   {432, 100, AudioSoundName::tongWater3}};
    for (const auto& [x, points, splash] : buckets) {
        const int heard = game.countPlayed(splash);
        EXPECT_EQ(pointsFor({x, 110}, 1), points) << x;
        EXPECT_EQ(game.countPlayed(splash), heard + 1) << x;
    }

    // A bucket takes a bubble as soon as it is at or below its entry line anywhere over it, ends included.
    const struct {
        Vec2 at;
        int points;
    } edges[] = {
        {{10, 95}, 100},   {{86, 95}, 100},  {{106, 90}, 500}, {{180, 90}, 500}, {{200, 80}, 1000},
        {{280, 80}, 1000}, {{300, 90}, 500}, {{374, 90}, 500}, {{394, 95}, 100}, {{470, 95}, 100},
        {{240, 81}, 0},    {{143, 91}, 0},   {{48, 96}, 0},    {{199, 80}, 0},   {{281, 80}, 0},
    };
    for (const auto& [at, points] : edges) {
        EXPECT_EQ(pointsFor(at, STEP_TIME), points) << at.x << ", " << at.y;
        game.runFor(1);
    }

    // Two in one bucket while it splashes: both pay, and one splash is heard.
    const int splashes = game.countPlayed(AudioSoundName::tongWater1);
    field.launch(Bubble::make('h'), {40, 110}, {});
    EXPECT_EQ(pointsFor({56, 110}, 1), 2 * 100);
    EXPECT_EQ(game.countPlayed(AudioSoundName::tongWater1), splashes + 1);

    // From the very centre it goes straight up, and is inside the bumper for several hits.
    const Vec2 bumper = field.getZhangYuTable().at(0)->getPosition();
    EXPECT_EQ(pointsFor(bumper, 3 * STEP_TIME), 25 + 50 + 100);
    EXPECT_NEAR(findAll<Piece>(field).at(0)->getPosition().x, bumper.x, 0.01);
}

// The points of one bumper add up in its own number while that shows.
TEST(DropField, EachBumperShowsItsOwnRunningNumber) {
    LevelGame game(makeLevel(PLANKS, 9));
    PhysicalWorldNode& field = *game.scene.physicalWorldNode;
    for (const ZhangYu* bumper : findAll<ZhangYu>(field))
        field.launch(Bubble::make('h'), bumper->getPosition(), {});
    game.step(3);
    std::vector<std::string> shown;
    for (const ScoreDisplay* number : findAll<ScoreDisplay>(*game.scene.score))
        shown.push_back(number->getText());
    EXPECT_THAT(shown, testing::ElementsAre("175", "175"));
}

// Each hit of a chain adds the chain's total so far; a gold bumper's hits are worth twice a red one's. A
// bubble meets a bumper within 29 points of its centre.
TEST(DropField, EachHitOfABumperChainAddsItsTotalSoFar) {
    const struct {
        ZhangYuType kind;
        Vec2 from;  ///< From the bumper's centre.
        int steps;
        int points;
    } cases[] = {
        {ZhangYuType::HONG, {0, 0}, 3, 25 + 50 + 100}, {ZhangYuType::JIN, {0, 0}, 3, 50 + 100 + 200},
        {ZhangYuType::HONG, {0, 27}, 1, 25},           {ZhangYuType::HONG, {0, 29}, 1, 25},
        {ZhangYuType::HONG, {0, 29.5}, 1, 0},          {ZhangYuType::HONG, {0, 31}, 1, 0},
    };
    for (const auto& [kind, from, steps, points] : cases) {
        LevelGame game(makeLevel(PLANKS, 9));
        PhysicalWorldNode& field = *game.scene.physicalWorldNode;
        ZhangYu& bumper = *findAll<ZhangYu>(field).at(0);
        bumper.resetType(kind);
        const int before = game.scene.score->getTally().currentScore;
        field.launch(Bubble::make('h'), bumper.getPosition() + from, {});
        game.step(steps);
        EXPECT_EQ(game.scene.score->getTally().currentScore - before, points)
            << static_cast<int>(kind) << " from " << from.y;
    }
}

// A blue hit scores nothing but counts in the chain. The Blitz is not copied, so it falls alone.
TEST(DropField, ABlueHitCountsInTheChainOfWhatItBounces) {
    LevelGame game(makeLevel(PLANKS, 9));
    PhysicalWorldNode& field = *game.scene.physicalWorldNode;
    ZhangYu& bumper = *findAll<ZhangYu>(field).at(0);
    bumper.resetType(ZhangYuType::LAN);
    const int before = game.scene.score->getTally().currentScore;
    field.launch(Item::make(ItemType::DIANCI), bumper.getPosition(), {});
    game.step();
    bumper.resetType(ZhangYuType::HONG);
    game.step(2);
    EXPECT_EQ(game.scene.score->getTally().currentScore - before, 25 + 75);
}

// A chain goes on while each hit comes within 0.3 s of the one before, and a later hit starts a new one.
TEST(DropField, ABumperChainGoesOnWhileItsHitsComeWithinAThirdOfASecond) {
    const struct {
        const char* what;
        Vec2 from;    ///< Where the bubble is let go, from the first bumper.
        Vec2 second;  ///< Where the other bumper stands, from the first.
        double shortestGap, longestGap;
        bool goesOn;
    } cases[] = {
        {"off to the side onto a second bumper", {1, 0}, {100, 0}, 0.15, 0.3, true},
        {"across a wider gap onto a second bumper", {1, 0}, {138, -32}, 0.3, 0.5, false},
        {"up and back down onto the same one", {0, 1}, {300, 0}, 0.3, 2, false},
    };
    constexpr Vec2 FIRST{290, 240};
    for (const auto& [what, from, second, shortestGap, longestGap, goesOn] : cases) {
        SCOPED_TRACE(what);
        LevelGame game(makeLevel(PLANKS, 9));
        PhysicalWorldNode& field = *game.scene.physicalWorldNode;
        const std::vector<ZhangYu*> bumpers = findAll<ZhangYu>(field);
        bumpers.at(0)->setPosition(FIRST);
        bumpers.at(1)->setPosition(FIRST + second);
        field.launch(Bubble::make('h'), FIRST + from, {});
        int lastAdded = 0;
        int quietSteps = 0;
        for (int step = 0; step < 2 * STEPS_PER_SECOND; ++step) {
            const int before = game.scene.score->getTally().currentScore;
            game.step();
            const int added = game.scene.score->getTally().currentScore - before;
            if (added == 0) {
                quietSteps += lastAdded > 0 ? 1 : 0;
                continue;
            }
            if (quietSteps > 0) {
                // The chain has had four hits or more, so each further hit adds 100 more than the one before.
                const double gap = (quietSteps + 1) * STEP_TIME;
                ASSERT_GT(gap, shortestGap);
                ASSERT_LT(gap, longestGap);
                EXPECT_EQ(added, goesOn ? lastAdded + 100 : 25);
                break;
            }
            lastAdded = added;
        }
        EXPECT_GT(quietSteps, 0);
    }
}

// Slow bubbles leave a bumper at 200, fast ones at 500, and those between at four fifths of their speed.
TEST(DropField, ABumperSendsABubbleAwayAtFourFifthsOfItsSpeedWithinBounds) {
    const std::pair<double, double> speeds[] = {{100, 200}, {400, 320}, {1000, 500}};
    for (const auto& [towards, away] : speeds) {
        LevelGame game(makeLevel(PLANKS, 9));
        PhysicalWorldNode& field = *game.scene.physicalWorldNode;
        const Vec2 bumper = findAll<ZhangYu>(field).at(0)->getPosition();
        const Vec2 from = bumper + Vec2{0, 10};
        field.launch(Bubble::make('h'), from, {0, -towards});
        game.step();
        // Straight up, less what gravity has taken in the step.
        const Vec2 moved = (findAll<Piece>(field).at(0)->getPosition() - from) / STEP_TIME;
        EXPECT_NEAR(moved.y, away - 400 * STEP_TIME, 1) << towards;
        EXPECT_NEAR(moved.x, 0, 1) << towards;
    }
}

/// The velocity that a bubble set off with in the step just run, and what gravity took off it in that step.
Vec2 getSetOffVelocity(const Piece& bubble, Vec2 from) {
    return (bubble.getPosition() - from) / STEP_TIME + Vec2{0, 400 * STEP_TIME};
}

// Over many draws each speed keeps within its bounds and comes near its highest.
TEST(DropField, BubblesSetOffAtSpeedsDrawnWithinTheirBoundsAndFallUnderGravity) {
    const struct {
        const char* what;
        double sideways;  ///< At most, either way.
        double lowY, highY;
    } cases[] = {{"dropped by the board", 180, -180, -1},
                 {"thrown by the launcher", 200, 400, 600},
                 {"thrown by a blue bumper", 200, 200, 300}};
    constexpr Vec2 FROM{240, 600};
    std::vector<Vec2> velocities[std::size(cases)];
    for (std::uint64_t draw = 0; draw < 60; ++draw) {
        LevelGame game(makeLevel(PLANKS, 9), {}, {.seed = draw});
        PhysicalWorldNode& field = *game.scene.physicalWorldNode;
        ZhangYu& blue = *findAll<ZhangYu>(field).at(0);
        blue.resetType(ZhangYuType::LAN);
        field.addBubbleToPhysicalWorld(Bubble::make('h'), FROM, DOWN);
        field.throwUp(Bubble::make('h'), FROM, 600);
        field.launch(Bubble::make('h'), blue.getPosition(), {});
        game.step();
        const std::vector<Piece*> falling = findAll<Piece>(field);
        ASSERT_EQ(falling.size(), 4U);
        velocities[0].push_back(getSetOffVelocity(*falling[0], FROM));
        velocities[1].push_back(getSetOffVelocity(*falling[1], FROM));
        velocities[2].push_back(getSetOffVelocity(*falling[3], blue.getPosition()));

        // A bubble let go falls ever faster, by 400 points a second each second.
        const Vec2 before = falling[1]->getPosition();
        game.step();
        const double speedBefore = (before.y - FROM.y) / STEP_TIME;
        const double speedAfter = (falling[1]->getPosition().y - before.y) / STEP_TIME;
        EXPECT_NEAR((speedAfter - speedBefore) / STEP_TIME, -400, 1);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [what, sideways, lowY, highY] = cases[i];
        SCOPED_TRACE(what);
        double fastestX = 0;
        double fastestY = 0;
        for (const Vec2 velocity : velocities[i]) {
            EXPECT_GE(std::abs(velocity.x), 1 - 0.5);
            EXPECT_LE(std::abs(velocity.x), sideways + 0.5);
            EXPECT_GE(velocity.y, lowY - 0.5);
            EXPECT_LE(velocity.y, highY + 0.5);
            fastestX = std::max(fastestX, std::abs(velocity.x));
            fastestY = std::max(fastestY, std::abs(velocity.y));
        }
        EXPECT_GT(fastestX, 0.8 * sideways);
        EXPECT_GT(fastestY, 0.9 * std::max(std::abs(lowY), std::abs(highY)));
    }
}

// The bubble and its copies, all within its reach, keep hitting it.
TEST(DropField, ABlueBumperThrowsElevenCopiesAndThenTurnsRed) {
    LevelGame game(makeLevel(PLANKS, 9));
    PhysicalWorldNode& field = *game.scene.physicalWorldNode;
    ZhangYu& blue = *findAll<ZhangYu>(field).at(0);
    blue.resetType(ZhangYuType::LAN);
    field.launch(Bubble::make('h'), blue.getPosition(), {});
    ASSERT_TRUE(game.runUntil([&] { return blue.getType() != ZhangYuType::LAN; }));
    EXPECT_EQ(blue.getType(), ZhangYuType::HONG);
    EXPECT_EQ(field.countFalling(), 1 + 11);

    // Blue once more, it has eleven to throw again.
    ASSERT_TRUE(game.runUntil([&] { return field.countFalling() == 0; }));
    blue.resetType(ZhangYuType::LAN);
    field.launch(Bubble::make('h'), blue.getPosition(), {});
    ASSERT_TRUE(game.runUntil([&] { return blue.getType() != ZhangYuType::LAN; }));
    EXPECT_EQ(field.countFalling(), 1 + 11);
}

TEST(DropField, ABlueBumperCopiesWhatFallsOnItButTheBlitz) {
    const struct {
        std::unique_ptr<Piece> (*make)();
        std::size_t falling;
    } cases[] = {{[] { return Bubble::make('h'); }, 2},
                 {[] { return Bubble::make('A'); }, 2},
                 {[] { return Item::make(ItemType::ZHADAN); }, 2},
                 {[] { return Item::make(ItemType::DIANCI); }, 1}};
    for (const auto& [make, falling] : cases) {
        LevelGame game(makeLevel(PLANKS, 9));
        PhysicalWorldNode& field = *game.scene.physicalWorldNode;
        ZhangYu& blue = *findAll<ZhangYu>(field).at(0);
        blue.resetType(ZhangYuType::LAN);
        const std::unique_ptr<Piece> model = make();
        field.launch(make(), blue.getPosition(), {});
        game.step();
        EXPECT_EQ(field.countFalling(), falling);
        for (const Piece* piece : findAll<Piece>(field))
            EXPECT_EQ(piece->getItemType(), model->getItemType());
        // A shell's copy is a plain bubble of its colour.
        if (!model->isItem()) {
            EXPECT_EQ(findAll<Piece>(field).back()->getType(), model->getValue());
        }
    }
}

void expectReleasedAfterTwentySeconds(TestGame& game, BasePlayScene& scene) {
    const auto score = [&] { return scene.score->getTally().currentScore; };
    const int before = score();
    const Handle<Piece> caught = catchBesideABumper(*scene.physicalWorldNode);
    game.runFor(LONGEST_FALL - 0.5);
    ASSERT_TRUE(caught);
    EXPECT_GE(score() - before, 500);
    game.runFor(0.5 + STEP_TIME);
    EXPECT_FALSE(caught);
    const int after = score();
    game.runFor(5);
    EXPECT_EQ(score(), after);
    EXPECT_FALSE(scene.score->isBubbleUsedUp());
}

// In a level with shots left, as in a rush, nothing else would ever release it.
TEST(DropField, ABubbleCaughtBesideABumperLeavesAfterTwentySecondsAndScoresNoMore) {
    LevelGame level(makeLevel(PLANKS, 9));
    expectReleasedAfterTwentySeconds(level, level.scene);

    TestGame rush;
    auto& scene = rush.show(std::make_unique<EndlessSceneTime>(BoosterTable{}));
    ASSERT_TRUE(rush.runUntil([&] { return scene.getTimer().isCounting(); }, 7.1));
    expectReleasedAfterTwentySeconds(rush, scene);

    // The copies that a blue bumper throws of it go with it.
    LevelGame blue(makeLevel(PLANKS, 9));
    catchBesideABumper(*blue.scene.physicalWorldNode, ZhangYuType::LAN);
    blue.runFor(LONGEST_FALL / 2);
    EXPECT_GT(blue.scene.physicalWorldNode->countFalling(), 1);
    blue.runFor(LONGEST_FALL / 2 + STEP_TIME);
    EXPECT_EQ(blue.scene.physicalWorldNode->countFalling(), 0);
}

TEST(Launcher, AnItemTappedWhileTheSlotsMoveIsLoadedWhenTheyRest) {
    TestGame game;
    playerData().setItemUnlockByIndex(GoodsType[Goods::ZHADAN].Index, true);
    auto& scene = game.show(std::make_unique<PlayLevelScene>(makeLevel(PLANKS, 9), BoosterTable{}));
    game.runFor(6);
    game.tap(scene.controlItem->getItemButton());
    game.runFor(1);
    game.tap(*findAll<ButtonPlayItem>(scene).at(1));
    BubbleShooter& launcher = scene.controlItem->getBubbleShooter();
    for (int i = 0; i < 15; ++i) game.tap(UP);
    game.runFor(1);
    EXPECT_EQ(playerData().getAmount(Goods::ZHADAN), 1);
    const bool isLoaded = launcher.getShootBubble()->isItem();
    EXPECT_EQ(game.countPlayed(AudioSoundName::itemZhaDanBaoZha), isLoaded ? 0 : 1);
}

// The open board holds the five items 77 points apart. An item is loaded over any shot but itself, and a
// locked one takes no tap.
TEST(ItemBoard, EachTapLoadsItsItemOverAnyOtherShotButItself) {
    TestGame game;
    for (const Goods item : {Goods::BAIDA, Goods::ZHADAN})
        playerData().setItemUnlockByIndex(GoodsType[item].Index, true);
    for (const Goods item : PLAY_ITEMS) playerData().addGoods(item, 2 - playerData().getAmount(item));
    auto& scene = game.show(std::make_unique<PlayLevelScene>(makeLevel(PLANKS, 30), BoosterTable{}));
    ASSERT_TRUE(game.runUntil([&] { return scene.controlItem->canShoot() && !scene.isTouchBlocked(); }));
    game.tap(scene.controlItem->getItemButton());
    // It slides up in half a second, and its buttons take taps only once it is there.
    const Node& board = scene.controlItem->getItemBoard();
    const Node& joker = *findAll<ButtonPlayItem>(scene).at(0);
    std::optional<double> setOff, arrived, touchable;
    ASSERT_TRUE(game.runUntil([&] {
        const double now = game.getSeconds();
        if (!setOff && board.getPosition().y > -70) setOff = now;
        if (!arrived && board.getPosition().y == 90) arrived = now;
        if (!touchable && joker.isTouchEnabled()) touchable = now;
        return touchable.has_value();
    }));
    ASSERT_TRUE(setOff && arrived);
    EXPECT_NEAR(*arrived - *setOff, 0.5, 2.5 * STEP_TIME);
    EXPECT_EQ(*touchable, *arrived);
    game.runFor(1);
    const std::vector<ButtonPlayItem*> buttons = findAll<ButtonPlayItem>(scene);
    std::vector<Vec2> places;
    for (const ButtonPlayItem* button : buttons) places.push_back(button->getWorldPosition());
    EXPECT_THAT(places, testing::ElementsAre(Vec2{52, 113}, Vec2{129, 113}, Vec2{206, 113}, Vec2{283, 113},
                                             Vec2{360, 113}));
    const BubbleShooter& launcher = scene.controlItem->getBubbleShooter();
    const struct {
        std::size_t button;
        ItemType loaded;
        std::vector<int> stocks;  ///< Joker, bomb and torpedo.
    } taps[] = {
        {0, ItemType::BAIDA, {1, 2, 2}},
        {0, ItemType::BAIDA, {1, 2, 2}},
        {1, ItemType::ZHADAN, {1, 1, 2}},
        {2, ItemType::ZHADAN, {1, 1, 2}},
    };
    for (const auto& [button, loaded, stocks] : taps) {
        game.tap(*buttons.at(button));
        game.runFor(1);
        EXPECT_EQ(launcher.getShootBubble()->getItemType(), loaded) << button;
        EXPECT_THAT(std::vector({playerData().getAmount(Goods::BAIDA), playerData().getAmount(Goods::ZHADAN),
                                 playerData().getAmount(Goods::YULEI)}),
                    testing::ElementsAreArray(stocks))
            << button;
        EXPECT_EQ(scene.getTopPopUp(), nullptr) << button;
    }
    EXPECT_EQ(launcher.getShootBubble(1)->getItemType(), ItemType::BAIDA);
}

TEST(Launcher, PoisonInTheMiddleOfAShiftEndsInAResult) {
    LevelGame game(makeLevel(PLANKS, 3), {Goods::SANQIU});
    game.tap(UP);
    game.step(3);
    ASSERT_TRUE(game.launcher().isMoving());
    game.launcher().removeBubbleInShootBox(3);
    game.waitFor<SaveMePopUp>();
}

// A shot that bursts nothing starts the count again.
TEST(Fever, ComesWithTenBurstsInARowFromLevelThirteenOn) {
    const struct {
        int level;
        std::string shots;  ///< '+' bursts, '-' misses.
        bool isFever;
    } cases[] = {
        {14, "++++++++++", true},   {13, "++++++++++", true},       {12, "++++++++++", false},
        {14, "+++++++++-+", false}, {14, "+++++-++++++++++", true},
    };
    for (const auto& [level, shots, isFever] : cases) {
        SCOPED_TRACE(std::to_string(level) + " " + shots);
        TestGame game;
        sim::markLessonsSeen();  // Level 13 brings two cards.
        LevelDataTable record = makeLevel(PLANKS, 9);
        record.level = level;
        auto& scene = game.show(std::make_unique<PlayLevelScene>(record, BoosterTable{}));
        ASSERT_TRUE(game.runUntil([&] { return scene.controlItem->canShoot() && !scene.isTouchBlocked(); }));
        for (const char shot : shots) scene.score->updateComboCount(shot == '+');
        BubbleShooter& launcher = scene.controlItem->getBubbleShooter();
        ASSERT_TRUE(game.runUntil([&] { return launcher.isReady(); }));
        EXPECT_EQ(scene.isHeroMode(), isFever);
        if (isFever) {
            EXPECT_THAT(launcher.getShootBubble()->getItemType(),
                        testing::AnyOf(ItemType::BAIDA, ItemType::ZHADAN));
        }
    }
}

// The count turns red for the fever shots, and white again for the budget.
TEST(Fever, TenBurstsInARowGiveFiveFreeItemsAndThenTheOldShotsBack) {
    LevelGame game(makeLevel(PLANKS + ";RRRRRRRRRR;" + PLANKS + ";RRRRRRRRRR;" + PLANKS, 9));
    const CustomLabel& count = *findAll<CustomLabel>(game.launcher()).at(0);
    const int budget = game.scene.score->getBubbleAmount();
    const Handle<const Piece> waiting = game.launcher().getShootBubble();
    for (int burst = 0; burst < HERO_MODE_TRIGGER; ++burst) game.scene.score->updateComboCount(true);
    for (int shot = 0; shot < HERO_MODE_BUBBLE_AMOUNT; ++shot) {
        ASSERT_TRUE(game.runUntil([&] { return game.launcher().isReady(); }));
        EXPECT_TRUE(game.scene.isHeroMode());
        EXPECT_TRUE(game.launcher().getShootBubble()->isItem());
        EXPECT_EQ(count.getColor(), (Color{255, 0, 0}));
        EXPECT_EQ(count.getText(), std::to_string(HERO_MODE_BUBBLE_AMOUNT - shot));
        game.shootAt({100 + 70 * shot, 500});
    }
    game.runFor(1);
    EXPECT_FALSE(game.scene.isHeroMode());
    EXPECT_EQ(game.launcher().getShootBubble(), waiting.get());
    EXPECT_EQ(game.scene.score->getBubbleAmount(), budget);
    EXPECT_EQ(count.getColor(), WHITE);
}

// Each fever time draws its kind afresh, so that over a few of them both kinds come.
TEST(Fever, BringsJokersOrBombs) {
    LevelGame game(makeLevel(PLANKS, 99));
    std::set<ItemType> kinds;
    for (int fever = 0; fever < 12 && kinds.size() < 2; ++fever) {
        for (int burst = 0; burst < HERO_MODE_TRIGGER; ++burst) game.scene.score->updateComboCount(true);
        ASSERT_TRUE(game.runUntil([&] { return game.scene.isHeroMode() && game.launcher().isReady(); }));
        kinds.insert(*game.launcher().getShootBubble()->getItemType());
        game.scene.endHeroMode();
        ASSERT_TRUE(game.runUntil([&] { return !game.find<HeroMode>(); }));
    }
    EXPECT_THAT(kinds, testing::ElementsAre(ItemType::BAIDA, ItemType::ZHADAN));
}

}  // namespace
}  // namespace hexwick
