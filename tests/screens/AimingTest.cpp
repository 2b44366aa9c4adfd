// Aiming, the path of a shot and the guide along it, through the real finger and scene. Every expected
// point comes from the numbers of the walls, the bands and the steps, worked out here afresh.
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "LevelFixture.h"
#include "app/views/playLevelScene/AimingLine.h"

namespace hexwick {
namespace {

// The shoot point, the two wall lines, the speed of a shot, and the steps and reach of its probes.
constexpr Vec2 SHOOT_POINT{240, 235};
constexpr double WALL_LEFT = 22.5;
constexpr double WALL_RIGHT = 457.5;
constexpr double WALLS_APART = WALL_RIGHT - WALL_LEFT;
constexpr double SPEED = 800;
constexpr double PROBE_STEP = 15;
constexpr double HIT_REACH = 32;

// A zig-zag of planks that hangs from the middle of the top row; its lowest one is the target.
const std::string CHAIN = ".....R;.....R;.....R;.....R";
constexpr RowCol CHAIN_END{4, 6};
// A top row with a gap above the shoot point.
const std::string GAP = "RRRRR.RRRRR";

MATCHER_P(IsNear, expected, fmt::format("is near ({:.3f}, {:.3f})", expected.x, expected.y)) {
    *result_listener << fmt::format("is at ({:.3f}, {:.3f})", arg.x, arg.y);
    return distance(arg, expected) < 1e-6;
}

/// A point of the straight line from the shoot point, mirrored into the space between the walls.
Vec2 foldedAt(Vec2 direction, double length) {
    Vec2 point = SHOOT_POINT + direction * length;
    while (point.x < WALL_LEFT || point.x > WALL_RIGHT) {
        point.x = point.x < WALL_LEFT ? 2 * WALL_LEFT - point.x : 2 * WALL_RIGHT - point.x;
    }
    return point;
}

Vec2 unit(Vec2 vector) {
    return vector / vector.length();
}

/// Of the probes along a straight line through a bubble's centre, or through its image in a wall.
int firstProbeToMeet(Vec2 image) {
    return static_cast<int>(std::floor((distance(image, SHOOT_POINT) - HIT_REACH) / PROBE_STEP)) + 1;
}

/// A point of the upper band that aims along `direction`.
Vec2 touchFor(Vec2 direction) {
    return SHOOT_POINT + direction * (55 / direction.y);
}

const Piece* findShot(const LevelGame& game) {
    const std::vector<Piece*> shots = findAll<Piece>(game.scene.controlItem->getShootingBubbles());
    return shots.empty() ? nullptr : shots.front();
}

std::vector<Vec2> getShownDots(const LevelGame& game) {
    std::vector<Vec2> shown;
    if (!game.scene.aimingLine->isVisible()) return shown;
    for (const Sprite* dot : findAll<Sprite>(*game.scene.aimingLine)) {
        if (dot->isVisible()) shown.push_back(dot->getWorldPosition());
    }
    return shown;
}

/// How far the creep has carried the guide's first dot, which lies before the first wall.
int getPhase(const LevelGame& game) {
    const std::vector<Vec2> dots = getShownDots(game);
    return dots.empty() ? -1 : static_cast<int>(std::lround(distance(dots[0], SHOOT_POINT)));
}

/// The guide's dots at a phase of the creep: 30 points apart along the folded path, up to its reach.
std::vector<testing::Matcher<Vec2>> getDotsFor(Vec2 direction, int phase, double reach) {
    std::vector<testing::Matcher<Vec2>> dots;
    for (int dot = 0; dot < 30 && dot * 30 + phase <= reach; ++dot) {
        dots.push_back(IsNear(foldedAt(direction, dot * 30 + phase)));
    }
    return dots;
}

TEST(Aiming, TheUpperBandAimsAtTheFingerAndTheLowerAwayFromIt) {
    const struct {
        Vec2 press;
        Vec2 release;
        std::optional<Vec2> aimedAt;
    } cases[] = {
        // The upper band, edges included, aims at the finger.
        {{100, 600}, {100, 600}, Vec2{100, 600}},
        {{240, 270}, {240, 270}, Vec2{240, 270}},
        {{480, 750}, {480, 750}, Vec2{480, 750}},
        // The lower band, edges included, aims at the finger mirrored through the shoot point.
        {{100, 100}, {100, 100}, Vec2{380, 370}},
        {{100, 200}, {100, 200}, Vec2{380, 270}},
        {{0, 80}, {0, 80}, Vec2{480, 390}},
        // Outside both, or released in the other one.
        {{240, 235}, {240, 235}, std::nullopt},
        {{100, 201}, {100, 201}, std::nullopt},
        {{240, 269}, {240, 269}, std::nullopt},
        {{100, 79}, {100, 79}, std::nullopt},
        {{240, 751}, {240, 751}, std::nullopt},
        {{100, 600}, {100, 100}, std::nullopt},
        {{100, 100}, {100, 600}, std::nullopt},
    };
    LevelGame game(makeLevel(GAP, 30));
    for (const auto& [press, release, aimedAt] : cases) {
        ASSERT_TRUE(game.runUntil([&] { return game.scene.controlItem->canShoot(); }));
        const int fired = game.scene.score->getTally().useBubble;
        game.press(press);
        game.release(release);
        EXPECT_FALSE(game.scene.aimingLine->isVisible());
        const Piece* shot = findShot(game);
        EXPECT_EQ(game.scene.score->getTally().useBubble, fired + (aimedAt ? 1 : 0));
        ASSERT_EQ(shot != nullptr, aimedAt.has_value()) << press.x << "," << press.y;
        if (shot) {
            EXPECT_THAT(shot->getSpeed(), IsNear(unit(*aimedAt - SHOOT_POINT) * SPEED));
        }
        ASSERT_TRUE(game.runUntil([&] { return !findShot(game); }));
    }
}

TEST(Aiming, LeavingTheBandHidesTheGuideUntilTheFingerComesBack) {
    LevelGame game(makeLevel(GAP, 30));
    game.press({100, 100});
    EXPECT_TRUE(game.scene.aimingLine->isVisible());
    game.moveFinger({100, 600});
    EXPECT_FALSE(game.scene.aimingLine->isVisible());
    game.moveFinger({300, 150});
    EXPECT_TRUE(game.scene.aimingLine->isVisible());
    game.release({300, 150});
    EXPECT_FALSE(game.scene.aimingLine->isVisible());
    ASSERT_TRUE(findShot(game));
    EXPECT_THAT(findShot(game)->getSpeed(), IsNear(unit(Vec2{180, 320} - SHOOT_POINT) * SPEED));
}

// A shot aimed at a mirror image of the target, seen through as many wall folds as that image lies
// beyond. The first probe that comes within reach of the target is found from the distance to that
// image, and so are where the guide ends and the frame in which the shot lands.
TEST(Flight, ProbesEveryFifteenPointsAlongAPathFoldedAtBothWalls) {
    const struct {
        const char* folds;
        double (*image)(double x);
    } cases[] = {
        {"none", [](double x) { return x; }},
        {"left", [](double x) { return 2 * WALL_LEFT - x; }},
        {"right", [](double x) { return 2 * WALL_RIGHT - x; }},
        {"left, right", [](double x) { return x - 2 * WALLS_APART; }},
        {"right, left, right", [](double x) { return 2 * WALL_RIGHT - x + 2 * WALLS_APART; }},
        {"left, right, left", [](double x) { return 2 * WALL_LEFT - x - 2 * WALLS_APART; }},
    };
    for (const auto& [folds, image] : cases) {
        SCOPED_TRACE(folds);
        LevelGame game(makeLevel(CHAIN, 30), {Goods::MIAOZHUNXIAN});
        const Vec2 target = game.scene.board->getScreenPosition(CHAIN_END);
        const Vec2 aimedAt{image(target.x), target.y};
        const Vec2 direction = unit(aimedAt - SHOOT_POINT);
        const double path = firstProbeToMeet(aimedAt) * PROBE_STEP;

        game.press(touchFor(direction));
        EXPECT_THAT(getShownDots(game),
                    testing::ElementsAreArray(getDotsFor(direction, getPhase(game), path)));
        game.release(touchFor(direction));
        // The release's own step is the first of the flight.
        const int frames = static_cast<int>(std::ceil(path / (SPEED * STEP_TIME)));
        const Handle<const Piece> shot = findShot(game);
        game.step(frames - 2);
        ASSERT_EQ(findShot(game), shot.get());
        game.step();
        EXPECT_EQ(findShot(game), nullptr);
        game.runFor(1);
        ASSERT_TRUE(shot);
        EXPECT_NEAR(distance(shot->getWorldPosition(), target), 42.75, 0.01);
    }
}

// Through a gap in the top row a shot meets nothing, and lands in the gap in the frame in which it reaches
// the line 21 points below the board's top.
TEST(Flight, LandsInTheTopRowOnReachingTheLineBelowTheBoardsTop) {
    LevelGame game(makeLevel(GAP, 30));
    const double line = game.scene.board->getTopPosition().value() - 21;
    const int frames = static_cast<int>(std::ceil((line - SHOOT_POINT.y) / (SPEED * STEP_TIME)));
    game.press({240, 600});
    game.release({240, 600});
    const Handle<const Piece> shot = findShot(game);
    ASSERT_TRUE(shot);
    game.step(frames - 2);
    ASSERT_EQ(findShot(game), shot.get());
    game.step();
    EXPECT_EQ(findShot(game), nullptr);
    constexpr RowCol THE_GAP{1, 6};
    EXPECT_EQ(game.scene.board->getGameBoard()[THE_GAP].bubble, shot.get());
}

// Each colour has its own dots, and every item the same other ones.
TEST(AimingLine, ShowsTheDotsOfTheLoadedShot) {
    LevelGame game(makeLevel(GAP, 30));
    const auto shownFrames = [&] {
        std::set<std::string> frames;
        for (const Sprite* dot : findAll<Sprite>(*game.scene.aimingLine)) {
            for (int pool = 1; pool <= 8; ++pool) {
                const std::string frame = "miaozhun_" + std::to_string(pool) + ".png";
                if (dot->isVisible() && dot->shows(frame)) frames.insert(frame);
            }
        }
        return frames;
    };
    const BubbleTypeCode colour = game.launcher().getShootBubble()->getType();
    const std::string own = "miaozhun_" + std::to_string(*Level::getNormalBubbleIndex(colour)) + ".png";
    game.press({240, 600});
    EXPECT_THAT(shownFrames(), testing::ElementsAre(own));
    game.release({240, 235});
    for (const ItemType item : {ItemType::BAIDA, ItemType::ZHADAN}) {
        game.launcher().useItem(item);
        ASSERT_TRUE(game.runUntil([&] { return game.scene.controlItem->canShoot(); }));
        game.press({240, 600});
        EXPECT_THAT(shownFrames(), testing::ElementsAre("miaozhun_8.png"));
        game.release({240, 235});
    }
}

// The guide is followed for a whole creep cycle, 2 points a frame, while nothing lies in its way.
TEST(AimingLine, CreepsAlongThePathUpToTheTopOrJustBeyondTheFirstWall) {
    const struct {
        const char* what;
        BoosterTable boosters;
        Vec2 aimedAt;
        double reach;
    } cases[] = {
        // 235 + 38 * 15 is the first probe at or above the top edge.
        {"straight up through a gap", {}, {240, 600}, 38 * 15},
        // The 16th probe is the first beyond a wall, and three more are tested.
        {"off the left wall", {}, {0, 300}, 19 * 15},
        {"off the right wall", {}, {480, 300}, 19 * 15},
        {"off both walls with the Guide Line", {Goods::MIAOZHUNXIAN}, {0, 300}, 30 * 30},
    };
    for (const auto& [what, boosters, aimedAt, reach] : cases) {
        SCOPED_TRACE(what);
        LevelGame game(makeLevel(GAP, 30), boosters);
        const Vec2 direction = unit(aimedAt - SHOOT_POINT);
        game.press(touchFor(direction));
        const int firstPhase = getPhase(game);
        ASSERT_TRUE(firstPhase >= 0 && firstPhase <= 30 && firstPhase % 2 == 0) << firstPhase;
        for (int frame = 0; frame < 16; ++frame) {
            const int phase = (firstPhase + 2 * frame) % 32;
            EXPECT_THAT(getShownDots(game), testing::ElementsAreArray(getDotsFor(direction, phase, reach)))
                << "phase " << phase;
            game.step();
        }
    }
}

}  // namespace
}  // namespace hexwick
