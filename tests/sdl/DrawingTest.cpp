/*
 * Draws small scenes and compares the colours of single points with worked-out values. The fixture
 * lays a plain sea colour under everything, so a point that shows it was left uncovered. Most
 * checks shoot a new picture for each point and so see the changes made just before; the last test
 * runs the engine for a second and reads its points from one shot.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Skeleton.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/InvertedStencil.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/Camera.h"
#include "sdl/ArtFixture.h"

namespace hexwick {
namespace {

constexpr Color SEA{20, 90, 160};

// The differences of red, green and blue are added up and may come to 6 together, which leaves
// room for rounding. Opacity is not compared.
MATCHER_P(Looks, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 6;
}

MATCHER(IsGolden, "") {
    return arg.r > 200 && arg.g > 120 && arg.r > arg.b;
}

struct Drawing : ArtFixture {
    Drawing() { scene().add<ColorLayer>({}, SEA, screenSize()); }

    Color at(Vec2 point) { return camera.colorAt(camera.shoot(), point); }

    Camera camera{running};
};

TEST_F(Drawing, SpritesAreUprightTintedAndBlended) {
    // The flag is 40 points square about (100, 700), so points 10 off the centre on both axes fall
    // well inside its quarters.
    Sprite& flag = scene().add<Sprite>({.at = {100, 700}}, "test/flag.png");
    EXPECT_THAT(at({90, 710}), Looks(RED));
    EXPECT_THAT(at({110, 710}), Looks(GREEN));
    EXPECT_THAT(at({90, 690}), Looks(BLUE));
    EXPECT_THAT(at({110, 690}), Looks(SEA));
    // A quarter turn clockwise brings the red quarter from the upper left to the upper right.
    flag.setRotation(90);
    EXPECT_THAT(at({110, 710}), Looks(RED));
    flag.setOpacity(128);
    // At about half opacity red gives 128 and the sea 10, 45 and 80, which makes (138, 45, 80).
    EXPECT_THAT(at({110, 710}), Looks(Color{138, 45, 80}));
    flag.setBlend(Blend::Additive);
    flag.setColor({128, 255, 255});
    // The tint and the opacity each halve the red, 255 to 128 to 64, and adding the sea's 20 gives
    // 84. Green and blue stay the sea's own.
    EXPECT_THAT(at({110, 710}), Looks(Color{84, 90, 160}));
}

TEST_F(Drawing, AnEnlargedPictureIsSmooth) {
    // The flag is now 400 points wide and its seam lies at x 240.5, the point that is sampled,
    // where smoothing mixes red and green half and half.
    scene().add<Sprite>({.at = {240.5, 400}, .scale = 10}, "test/flag.png");
    EXPECT_THAT(at({240.5, 500}), Looks(Color{128, 128, 0}));
}

TEST_F(Drawing, AClippingNodeShowsOnlyWhatIsInsideIt) {
    Node& porthole = scene().add({.at = {100, 700}, .anchor = Anchor::BOTTOM_LEFT}, Size{50, 50});
    porthole.setClipping(true);
    // The layer reaches 50 points past the porthole on each side, so red would show at the outside
    // points if nothing were clipped.
    porthole.add<ColorLayer>({.at = {-50, -50}}, RED, Size{150, 150});
    for (const Vec2 inside : {Vec2{100.5, 700.5}, {149.5, 749.5}}) EXPECT_THAT(at(inside), Looks(RED));
    for (const Vec2 outside : {Vec2{99.5, 725}, {125, 750.5}}) EXPECT_THAT(at(outside), Looks(SEA));
}

TEST_F(Drawing, AWideWindowGetsBarsAndEitherCameraMayGoFirst) {
    scene().add<Sprite>({.at = {0, 400}, .scale = 4}, "test/flag.png");
    EXPECT_THAT(at({20, 420}), Looks(GREEN));
    // The 480 by 800 screen fits at half size, 240 wide, which leaves bars of (800 - 240) / 2 =
    // 280. Its columns are 280 to 519. The flag hangs over the left edge, so column 279 also shows
    // that the bar hides it.
    const Picture shot = Camera(running, Size{800, 400}).shoot();
    EXPECT_THAT(shot.getPixel(279, 190), Looks(BLACK));
    EXPECT_THAT(shot.getPixel(290, 190), Looks(GREEN));
    EXPECT_THAT(shot.getPixel(519, 190), Looks(SEA));
    EXPECT_THAT(shot.getPixel(520, 190), Looks(BLACK));
    EXPECT_THAT(at({20, 420}), Looks(GREEN));
}

TEST_F(Drawing, AStencilIsCutFromItsOwnFrameOfTheAtlas) {
    const auto atlas = running.frames().loadAtlas("test/flag.plist");
    // The frame is the flag's right half, 20 by 40 points about (240, 400). Its green top cuts a
    // hole, while its clear bottom and the points beyond its edges stay covered.
    scene().add<InvertedStencil>({}, RED, screenSize(), "right.png", 0.5);
    EXPECT_THAT(at({240, 410}), Looks(SEA));
    for (const Vec2 covered : {Vec2{240, 390}, {225, 410}, {255, 410}, {240, 425}})
        EXPECT_THAT(at(covered), Looks(RED));
}

TEST_F(Drawing, BakedArtWithANineSliceAStencilParticlesAndASkeleton) {
    const auto ui = running.frames().loadAtlas("plist/ui.plist");
    const Size plate = scene().add<Sprite>({.at = {60, 720}}, "popup_bg_item.png").getSize();
    const Rect middle{plate.center() - Vec2{1, 1}, {2, 2}};
    scene().add<NineSlice>({.at = {300, 720}}, "popup_bg_item.png", middle, Size{300, 120});
    scene().add<ParticleSystem>({.at = {140, 500}}, "test/sparks.plist");
    scene().add<Skeleton>({.at = {300, 480}}, "test/arm.json", "plist/ui.plist", "wave");
    scene()
        .add<InvertedStencil>({}, BLACK, Size{480, 300}, "popup_star_big.png", 0.5)
        .getStencil()
        .setScale(2);
    // One second puts the sparks 100 from their source and the arm at its 90 degree key, which the
    // points below rely on.
    driver.runFor(1);
    const Picture shot = camera.shoot();
    shot.save(Resources::besideProgram() + "/../drawing-test.png");
    const auto colorAt = [&](Vec2 point) { return camera.colorAt(shot, point); };

    // The corner is the unstretched picture's, pixel for pixel.
    const Vec2 corner = Vec2{60, 720} - plate.center();
    // The stretched plate is 300 by 120 about (300, 720), so its lower left corner is (150, 660).
    // Both corners are compared along 30 points of their diagonals.
    for (double in = 0.5; in < 30; ++in) {
        EXPECT_THAT(colorAt({150 + in, 660 + in}), Looks(colorAt(corner + Vec2{in, in}))) << in;
    }
    EXPECT_THAT(colorAt({420, 720}), testing::Not(Looks(SEA)));

    int sparks = 0;
    // Looks at 72 places on the circle of radius 100 about the source and counts those that show a
    // spark.
    for (double angle = 0; angle < 360; angle += 5) {
        sparks +=
            testing::Value(colorAt(Transform::placing({140, 500}, angle, {1, 1})({0, 100})), IsGolden());
    }
    EXPECT_GT(sparks, 20);
    EXPECT_THAT(colorAt({140, 500}), Looks(SEA));

    EXPECT_THAT(colorAt({400, 480}), IsGolden());
    EXPECT_THAT(colorAt({300, 580}), Looks(SEA));

    EXPECT_THAT(colorAt({240, 150}), Looks(SEA));
    EXPECT_THAT(colorAt({20, 150}), Looks(BLACK));
}

}  // namespace
}  // namespace hexwick
