#include "RoadFixture.h"
#include "app/string/CustomLabel.h"
#include "app/views/popUp/ChooseLevelPopUp.h"

namespace hexwick {
namespace {

TEST(Story, EveryStageTakesItsTimeWhateverIsPressed) {
    const std::vector<std::vector<double>> stageTimes{{2, 4.8, 1, 4, 1, 1},   {3.3, 1, 2, 2, 2, 1},
                                                      {2.8, 1.7, 1},          {3.7, 1, 1, 1.7},
                                                      {4.7, 1, 1.8, 1, 1, 1}, {2.8, 1.3, 2, 1}};
    for (int number = 1; const auto& times : stageTimes) {
        SCOPED_TRACE(number);
        RoadGame game;
        int closes = 0;
        auto& story = game.getScene().add<BaseStoryNode>({}, getStoryStages(number++), [&] { ++closes; });
        const Node& next = *findAll<ButtonNormalSmall>(story).at(0);
        game.runFor(0.65);
        for (const double seconds : times) {
            const double start = game.getSeconds();
            game.runFor(0.31);
            if (seconds > 1.2) game.tap(next);
            game.require([&] { return story.isWaiting(); });
            EXPECT_NEAR(game.getSeconds() - start, seconds, 0.05);
            game.runFor(0.5);
            game.tap(next);
            game.require([&] { return !story.isWaiting(); });
        }
        EXPECT_EQ(closes, 0);
        game.runFor(2);
        EXPECT_EQ(closes, 1);
    }
}

TEST(Story, IsToldOnceBeforeItsLevelWithCaptionsThatFitInBothLanguages) {
    for (const std::string language : {"en", "cn"}) {
        RoadGame game({.language = language});
        std::set<std::string> captions;
        for (std::size_t story = 0; const int level : StoryLevelTable) {
            game.visitMap(level);
            game.tap(game.getLevelButton(level));
            game.readStory([&] {
                game.backKey();
                for (const CustomLabel* label : findAll<CustomLabel>(*game.find<BaseStoryNode>())) {
                    EXPECT_LE(label->getTextSize().height, 80) << label->getText();
                    EXPECT_EQ(label->getText().find('e') == std::string::npos, language == "cn")
                        << label->getText();
                    captions.insert(label->getText());
                }
            });
            EXPECT_EQ(game.waitFor<ChooseLevelPopUp>().getLevel(), level);
            EXPECT_TRUE(game.readSavedGame().value().StoryUnlockData.at(story++));

            game.backKey();
            game.runFor(1);
            game.click(game.getLevelButton(level));
            EXPECT_TRUE(game.find<ChooseLevelPopUp>());
        }
        EXPECT_EQ(captions.size(), 28u);
    }
}

}  // namespace
}  // namespace hexwick
