/*
 * Runs whole bakes from a scratch tree of assets and checks which files end up in the result
 * folder. draw() and ScratchFolder::write lay out the sources, and bake() collects the jobs and
 * runs them with the fixture's cache. Several bakes in one test share that cache and result
 * folder, so the tests can see what is kept, rewritten or removed. The last test calls the cache
 * directly, from many threads.
 */
#include <atomic>
#include <sstream>

#include <gmock/gmock.h>

#include "bake/AllJobs.h"
#include "bake/core/Oven.h"
#include "bake/core/Parallel.h"
#include "bake/picture/Image.h"
#include "support/ScratchFolder.h"

namespace hexwick::bake {
namespace {

using testing::HasSubstr;

class OvenTest : public testing::Test {
protected:
    void draw(const std::string& name, const std::string& body = "", const std::string& instructions = "") {
        folder.write("assets/" + name, instructions + "<svg width='3' height='2'>" + body + "</svg>");
    }

    BakeReport bake() {
        // The progress text is thrown away. The jobs are collected anew on each call, so sources
        // added or deleted since the last bake are noticed.
        std::ostringstream progress;
        return bakeAll(allJobs(folder.pathOf("assets")), res, cache, progress);
    }

    std::vector<std::string> listRes() const {
        std::vector<std::string> names;
        for (const Path& file : listFiles(res)) names.push_back(file.lexically_relative(res));
        return names;
    }

    void expectFailure(const std::string& message) {
        EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<BakeError>(HasSubstr(message)));
    }

    // This must stay the first member, since the two below build their paths from it. It is also
    // destroyed last.
    ScratchFolder folder;
    Path res = folder.pathOf("res");
    Cache cache{folder.pathOf("cache")};
};

TEST_F(OvenTest, PutsEachSourceWhereItBelongs) {
    // The kit gives no file of its own, so the list below has nothing for it.
    draw("art/kit/base.svg");
    draw("art/bg/sea.svg");
    // The folders below ui don't show in the result: the picture becomes the frame coin.png of the
    // ui sheet.
    draw("art/plist/ui/any/folder/coin.svg");
    // A name with a leading slash counts from the root of the results, so this picture leaves the
    // sheet and becomes a file of its own.
    draw("art/plist/ui/word.svg", "", "<?bake name='/language/en-US/word'?>");
    draw("skeletons/ui/crab/parts/claw.svg");
    folder.write("assets/skeletons/ui/crab/skeleton.json", "{}");
    folder.write("assets/particles/spray.plist", "spray");
    folder.write("assets/icon/game.svg", "<svg width='5' height='5'/>");
    bake();
    EXPECT_THAT(listRes(), testing::UnorderedElementsAre(
                               "bg/sea.png", "plist/ui.plist", "plist/ui.png", "language/en-US/word.png",
                               "ui/crab/skeleton.atlas", "ui/crab/skeleton.png", "ui/crab/skeleton.json",
                               "particles/spray.plist", "icon/48.png", "icon/64.png", "icon/128.png",
                               "icon/256.png", "icon/scalable.svg"));
    EXPECT_THAT(readFile(res / "plist/ui.plist"), HasSubstr("<key>coin.png</key>"));
    // The source is 3 wide, and a background is baked at twice its size.
    EXPECT_EQ(Image::fromPng(readFile(res / "bg/sea.png")).getWidth(), 6);
    EXPECT_EQ(Image::fromPng(readFile(res / "icon/48.png")).getHeight(), 48);
    EXPECT_THAT(readFile(res / "icon/scalable.svg"), HasSubstr("width=\"5\""));
}

TEST_F(OvenTest, WritesOnlyWhatChangedAndRemovesWhatIsStale) {
    draw("art/kit/base.svg", "<rect id='used' width='3' height='2' fill='red'/>");
    draw("art/bg/user.svg", "<use href='#used'/>");
    draw("art/bg/other.svg");
    EXPECT_EQ(bake().written, 2);
    // Neither drawing reaches the new rule or the new id, so their baked results stay the same and
    // nothing is written, although the kit has changed.
    draw("art/kit/more.svg", "<style>.new { fill: blue }</style><g id='unused'/>");
    EXPECT_EQ(bake().written, 0);

    draw("art/kit/base.svg", "<rect id='used' width='3' height='2' fill='blue'/>");
    // The changed rect is used by one of the two drawings, so one file is written.
    EXPECT_EQ(bake().written, 1);
    EXPECT_EQ(Image::fromPng(readFile(res / "bg/user.png")).at(0, 0), (Pixel{0, 0, 255, 255}));

    // A result that has gone is made again, a result whose source has gone is removed, and a file
    // that no bake has made is left alone.
    std::filesystem::remove(res / "bg/user.png");
    std::filesystem::remove(folder.pathOf("assets/art/bg/other.svg"));
    folder.write("res/not-ours.txt", "");
    bake();
    EXPECT_THAT(listRes(), testing::ElementsAre("bg/user.png", "not-ours.txt"));
}

TEST_F(OvenTest, AFailedBakeLeavesNothingWronglyFresh) {
    folder.write("assets/particles/spray.plist", "first");
    bake();
    folder.write("assets/particles/spray.plist", "second");
    const std::string catalogue = folder.write("assets/i18n/zh_CN.po", "msgid");
    // The broken catalogue stops this bake after the source has changed to "second". With the
    // source back at "first", the next bake must give "first", however far the failed one came.
    expectFailure("zh_CN.po");
    std::filesystem::remove(catalogue);
    folder.write("assets/particles/spray.plist", "first");
    bake();
    EXPECT_EQ(readFile(res / "particles/spray.plist"), "first");
}

TEST_F(OvenTest, RefusesOneNameTwice) {
    draw("art/bg/sea.svg");
    draw("art/bg/water.svg", "", "<?bake name='sea'?>");
    expectFailure("bg/sea.png is also made by");
    // This rewrites the drawing without its name, which clears the first clash before the second
    // is set up. Frame names must differ across sheets too, so ui and endless can't both have a
    // coin.
    draw("art/bg/water.svg");
    draw("art/plist/ui/coin.svg");
    draw("art/plist/endless/coin.svg");
    expectFailure("coin.png is also made by");
}

TEST_F(OvenTest, TheIconIsOneSquarePicture) {
    draw("icon/game.svg");
    expectFailure("game.svg: the icon is one square picture");
    // Each of these pictures is square, but there are two of them.
    folder.write("assets/icon/game.svg",
                 "<?each n='1|2'?><?bake name='game{{n}}'?><svg width='4' height='4'/>");
    expectFailure("game.svg: the icon is one square picture");
}

TEST_F(OvenTest, TheCacheMakesAnEntryOnceAndAgainIfItIsDamaged) {
    // inParallel calls the lambda from several threads, hence the atomic counter.
    std::atomic<int> made = 0;
    // The empty product and the line break test that an entry keeps the bounds between its parts.
    const Products products{"one\n", "", "three"};
    const Job job{.key = keyOf({"test"}), .make = [&](const auto&) { return ++made, products; }};
    // Every call opens its own Cache on the same folder, so making the entry once can't rest on
    // state inside one object.
    inParallel(16, [&](size_t) { EXPECT_EQ(Cache(folder.pathOf("cache")).get(job), products); });
    EXPECT_EQ(made, 1);
    const Path entry = listFiles(folder.pathOf("cache")).at(0);
    // With its last byte cut off, the entry must be recognised as damaged and made a second time,
    // not returned short.
    std::filesystem::resize_file(entry, std::filesystem::file_size(entry) - 1);
    EXPECT_EQ(cache.get(job), products);
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace hexwick::bake
