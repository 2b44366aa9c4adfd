/*
 * Starts the whole game without a window and looks at what start-up leaves behind: the preloaded
 * sounds, the fade from white, the error when the level file cannot be found, and the
 * language-dependent names.
 */
#include "app/data/EndlessData.h"
#include "app/utils/AudioEx.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

TEST(StartUp, PreloadsEverySoundInThePlatformsFormatAndFadesInThroughWhite) {
    for (const Platform platform : {Platform::Android, Platform::WP8, Platform::Generic}) {
        TestGame game({.run = true, .platform = platform});
        EXPECT_EQ(game.getAudio().getPreloaded().size(), 67u);
        EXPECT_THAT(game.getAudio().getPreloaded(),
                    testing::Each(testing::EndsWith(platform == Platform::Android ? ".ogg" : ".wav")));
        // At 0.3 the fade is under way, so the last batch drawn, the one on top, must be white and
        // at least partly visible. At 0.55 it still runs, and by 0.65 it has ended.
        game.runFor(0.3);
        DrawList list;
        list.reset(screenSize());
        game.getEngine().stage().draw(list);
        const Color cover = list.getBatches().back().vertices.front().color;
        EXPECT_EQ(cover.withOpacity(OPAQUE), WHITE);
        EXPECT_GT(cover.a, 0);
        game.runFor(0.25);
        EXPECT_TRUE(game.getEngine().stage().isFading());
        game.runFor(0.1);
        EXPECT_FALSE(game.getEngine().stage().isFading());
    }
}

TEST(StartUp, StopsWithoutItsLevelFile) {
    EXPECT_THAT([] { sim::HeadlessGame({.resourceRoot = "nowhere"}); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("Default.xml")));
}

TEST(Language, OnlyChineseHasPicturesOfItsOwn) {
    // Joins the names into one string while the game with that language exists. A language without
    // pictures, such as fr, falls back to the English ones.
    const auto namesIn = [](const char* language) {
        TestGame game({.language = language});
        return T_LANG() + FONT_LANG() + getWordFrame("#new_record") + _i18n("Target");
    };
    EXPECT_EQ(namesIn("cn"), "language/zh-CN/_CN#new_record_CN.png目标");
    EXPECT_EQ(namesIn("fr"), "language/en-US/_EN#new_record.pngTarget");
}

}  // namespace
}  // namespace hexwick
