/*
 * Builds the walls and dividers that steer falling bubbles, and turns a bubble's position into
 * points and a splash. Catching is a plain test against the bucket table, apart from the physics,
 * so the table and the divider outlines must be changed together. A bucket's index links its table
 * row, its score source and its splash.
 */
#include "app/views/playLevelScene/Buckets.h"

#include "app/model/AnimationFrame.h"
#include "app/utils/AudioEx.h"
#include "app/views/playLevelScene/ScoreBase.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace hexwick {
namespace {

constexpr Material WALL_MATERIAL{.restitution = 0.4};
constexpr Material TONG_MATERIAL{.restitution = 0.7};
constexpr double WALL_BOARDER = 5;
constexpr double WALL_HEIGHT_IN_SCREENS = 15;

struct Bucket {
    double left, right;
    double entryLine;
    int points;
    AudioSoundName splash;

    constexpr Vec2 above(double height) const { return {(left + right) / 2, entryLine + height}; }
};

// The sides match the dividers' faces: the one at 96 reaches 10 points each way, so the first
// bucket ends at 86 and the second begins at 106. The entry lines lie below the dividers'
// shoulders, so a bubble counts only once it is down between them.
constexpr std::array<Bucket, 5> BUCKETS{{
    {10, 86, 95, 100, AudioSoundName::tongWater1},
    {106, 180, 90, 500, AudioSoundName::tongWater2},
    {200, 280, 80, 1000, AudioSoundName::tongWater3},
    {300, 374, 90, 500, AudioSoundName::tongWater3},
    {394, 470, 95, 100, AudioSoundName::tongWater3},
}};

struct Divider {
    double x;
    std::span<const Vec2> outline;
};

constexpr std::array<Vec2, 4> LEFT_END{{{-5, 130}, {5, 120}, {5, 0}, {-5, 0}}};
constexpr std::array<Vec2, 5> HIGH_PEAK{{{0, 127}, {10, 120}, {10, 0}, {-10, 0}, {-10, 120}}};
constexpr std::array<Vec2, 5> LOW_PEAK{{{0, 120}, {10, 115}, {10, 0}, {-10, 0}, {-10, 115}}};
constexpr std::array<Vec2, 4> RIGHT_END{{{-5, 120}, {5, 130}, {5, 0}, {-5, 0}}};

constexpr std::array<Divider, 6> DIVIDERS{
    {{5, LEFT_END}, {96, HIGH_PEAK}, {190, LOW_PEAK}, {290, LOW_PEAK}, {384, HIGH_PEAK}, {475, RIGHT_END}}};

}  // namespace

Buckets::Buckets(PhysicsWorld& world) {
    // Fifteen screens high around the screen's centre, the box extends about seven screens beyond
    // the top and the bottom.
    const Size box{screenSize().width + WALL_BOARDER,
                   WALL_HEIGHT_IN_SCREENS * screenSize().height + WALL_BOARDER};
    world.addEdgeBox(add({.at = screenCenter()}), box, WALL_BOARDER, WALL_MATERIAL);
    for (const Divider& divider : DIVIDERS)
        world.addPolygon(add({.at = {divider.x, 0}}), divider.outline, TONG_MATERIAL);
}

bool Buckets::tryCatch(Vec2 point, ScoreBase& score) {
    for (std::size_t i = 0; i < BUCKETS.size(); ++i) {
        const Bucket& bucket = BUCKETS[i];
        // A point at x 240, y 70 lies in the third bucket and earns 1000. At x 96, over a divider,
        // no bucket matches.
        if (point.y > bucket.entryLine || point.x < bucket.left || point.x > bucket.right) continue;
        score.addScore(bucket.points, bucket.above(30), {ScoreSource::Type::TONG, static_cast<int>(i)});
        // While the handle still holds a splash, a further bubble scores without starting another.
        if (!splashes[i]) waterAnimation(i);
        return true;
    }
    return false;
}

void Buckets::waterAnimation(std::size_t index) {
    playSound(BUCKETS[index].splash);
    for (const char* name : {"animation_waterlight", "animation_water"}) {
        splashes[index] =
            AnimationFrame::createSingleAnimation(*this, {.frameName = name,
                                                          .frameTable = AnimationFrame::upTo(6),
                                                          .duration = 0.08,
                                                          .position = BUCKETS[index].above(65)});
    }
}

}  // namespace hexwick
