#include "app/data/EndlessData.h"
#include "app/utils/AudioEx.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

TEST(StartUp, PreloadsEverySoundInThePlatformsFormatAndFadesIn) {
    for (const Platform platform : {Platform::Android, Platform::WP8}) {
        TestGame game({.run = true, .platform = platform});
        EXPECT_EQ(game.getAudio().getPreloaded().size(), 67u);
        EXPECT_THAT(game.getAudio().getPreloaded(),
                    testing::Each(testing::EndsWith(platform == Platform::Android ? ".ogg" : ".wav")));
        game.runFor(0.55);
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
    const auto namesIn = [](const char* language) {
        TestGame game({.language = language});
        return T_LANG() + FONT_LANG() + _i18n("Target");
    };
    EXPECT_EQ(namesIn("cn"), "language/zh-CN/_CN目标");
    EXPECT_EQ(namesIn("fr"), "language/en-US/_ENTarget");
}

}  // namespace
}  // namespace hexwick
