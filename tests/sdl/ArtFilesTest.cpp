/*
 * Damages small art files in a scratch folder and expects a FileError whose message names the
 * file. One helper serves the atlas, picture, particle and skeleton tests, which hand it their
 * edits and a callback that loads the file afresh. The last two tests watch a texture through a
 * weak pointer to see when the engine lets it go.
 */
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Skeleton.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/Camera.h"
#include "sdl/ArtFixture.h"

namespace hexwick {
namespace {

struct ArtFiles : ArtFixture {
    using Edit = std::pair<std::string_view, std::string_view>;

    /// Cuts the file short at many places, and makes each edit in turn: `use` must then blame the file.
    void expectDamageIsNamed(const std::string& file, std::initializer_list<Edit> edits,
                             const std::function<void()>& use) {
        const std::string whole = readFile(pathOf(file));
        std::vector<std::string> damaged;
        // Lengths 0, 7, 14 and so on, so the empty file is tried too.
        for (std::size_t length = 0; length < whole.size(); length += 7)
            damaged.push_back(whole.substr(0, length));
        // The first match is the one replaced. Each `from` must occur in the file: otherwise find
        // gives npos and replace throws std::out_of_range.
        for (const auto& [from, to] : edits)
            damaged.push_back(std::string(whole).replace(whole.find(from), from.size(), to));
        for (const std::string& contents : damaged) {
            write(file, contents);
            EXPECT_THAT(use, testing::ThrowsMessage<FileError>(testing::HasSubstr(file))) << contents;
        }
        // The whole file must load again, which shows that the damage alone was to blame.
        write(file, whole);
        EXPECT_NO_THROW(use());
    }

    FrameCache& frames = running.frames();
};

// The first 40 in the file is x, so an x of 41 plus the width of 40 reaches 81, one past the
// 80-pixel picture.
TEST_F(ArtFiles, ADamagedAtlasIsNamed) {
    expectDamageIsNamed(
        "test/flag.plist",
        {{"frames", "flames"}, {">40<", ">41<"}, {">40<", ">-1<"}, {">80<", ">0<"}, {"width", "girth"}},
        [&] { frames.loadAtlas("test/flag.plist").reset(); });
}

TEST_F(ArtFiles, ADamagedPictureIsNamed) {
    Camera camera(running);
    expectDamageIsNamed("test/flag.png", {{"PNG", "GIF"}, {"IDAT", "IDATnoise"}}, [&] {
        // The old sprite has to go and the cache be purged before the file is named again, or the
        // picture of an earlier call could be used instead of the damaged one.
        scene().removeAllChildren();
        driver.step();
        frames.purge();
        scene().add<Sprite>({}, "test/flag.png");
        camera.shoot();
    });
}

TEST_F(ArtFiles, ADamagedParticleFileIsNamed) {
    const auto ui = frames.loadAtlas("plist/ui.plist");
    expectDamageIsNamed("test/sparks.plist",
                        {{"life", "wife"},
                         {">40<", ">-1<"},
                         {">40<", ">99999999999<"},
                         {"<real>2</real>", "<array/>"},
                         {">2<", ">0<"}},
                        [] { ParticleSystem("test/sparks.plist"); });
}

// The edits give a bone that is its own parent, a slot on a missing bone, a missing animation, a
// key without its angle and a duration of zero.
TEST_F(ArtFiles, ADamagedSkeletonIsNamed) {
    expectDamageIsNamed("test/arm.json",
                        {{R"("name": "arm")", R"("name": "arm", "parent": "arm")"},
                         {R"("bone": "arm")", R"("bone": "leg")"},
                         {"wave", "nod"},
                         {"[1, 90]", "[1]"},
                         {R"("duration": 2)", R"("duration": 0)"}},
                        [] { Skeleton("test/arm.json", "plist/ui.plist", "wave"); });
}

TEST_F(ArtFiles, APurgeFreesOnlyWhatNobodyHolds) {
    auto atlas = frames.loadAtlas("test/flag.plist");
    frames.purge();
    Sprite& sprite = scene().add<Sprite>({}, "#right.png");
    const std::weak_ptr<const Texture> texture = sprite.getFrame().texture;
    // From here the sprite alone holds the texture: the purge forgets the frame's name but must
    // leave the texture alive.
    atlas.reset();
    frames.purge();
    EXPECT_FALSE(frames.find("#right.png"));
    EXPECT_FALSE(texture.expired());
    sprite.remove();
    driver.step();
    frames.purge();
    EXPECT_TRUE(texture.expired());
}

TEST_F(ArtFiles, AScenesPicturesAreFreedBeforeTheNextSceneIsDrawn) {
    const std::weak_ptr<const Texture> texture = scene().add<Sprite>({}, "test/flag.png").getFrame().texture;
    running.stage().replaceScene(std::make_unique<Scene>(), {.seconds = 0.6});
    driver.step(17);
    EXPECT_FALSE(texture.expired());
    driver.step();
    EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace hexwick
