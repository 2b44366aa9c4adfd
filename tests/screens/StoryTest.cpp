/*
 * Plays the six stories through real taps and checks how long their pages take, what they show and
 * when they are told. Two tests add a story straight to the scene, while the others reach it from
 * the map by tapping a level's button. Pages are turned one by one, each after the story reports
 * that it is waiting, and most of the checks are made in that pause. A finished story leaves the
 * scene, and the saved game remembers that it was told.
 */
#include "RoadFixture.h"
#include "app/string/CustomLabel.h"
#include "app/views/button/ButtonAdd.h"
#include "app/views/popUp/ChooseLevelPopUp.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

TEST(Story, EveryStageTakesItsTimeWhateverIsPressed) {
    // One row for each story and one number for each page: the seconds from the turn of a page
    // until the story waits again.
    const std::vector<std::vector<double>> stageTimes{{2, 4.8, 1, 4, 1, 1},   {3.3, 1, 2, 2, 2, 1},
                                                      {2.8, 1.7, 1},          {3.7, 1, 1, 1.7},
                                                      {4.7, 1, 1.8, 1, 1, 1}, {2.8, 1.3, 2, 1}};
    for (int number = 1; const auto& times : stageTimes) {
        SCOPED_TRACE(number);
        RoadGame game;
        int closes = 0;
        auto& story = game.getScene().add<BaseStoryNode>({}, getStoryStages(number++), [&] { ++closes; });
        const Node& next = *findAll<ButtonNormalSmall>(story).at(0);
        // Lets the panel arrive first, so that its drop isn't counted in the first page's time.
        game.runFor(0.65);
        for (const double seconds : times) {
            const double start = game.getSeconds();
            game.runFor(0.31);
            // A tap on the button in the middle of a longer page must not cut it short. Pages of
            // 1.2 seconds or less are timed without one.
            if (seconds > 1.2) game.tap(next);
            game.require([&] { return story.isWaiting(); });
            EXPECT_NEAR(game.getSeconds() - start, seconds, 0.05);
            game.runFor(0.5);
            game.tap(next);
            // The story stops waiting as the next page begins, so the next round's clock starts at
            // the turn.
            game.require([&] { return !story.isWaiting(); });
        }
        // The last tap must not report the end at once; the call comes within the next two
        // seconds, and just once.
        EXPECT_EQ(closes, 0);
        game.runFor(2);
        EXPECT_EQ(closes, 1);
    }
}

TEST(Story, IsToldOnceBeforeItsLevelWithOneCaptionAtATimeThatFitsInBothLanguages) {
    for (const std::string language : {"en", "cn"}) {
        RoadGame game({.language = language});
        std::set<std::string> captions;
        // The index of the story runs beside the levels: level 1 has story 0, level 13 has story
        // 1, and so on.
        for (std::size_t story = 0; const int level : {1, 13, 30, 46, 61, 81}) {
            game.visitMap(level);
            game.tap(game.getLevelButton(level));
            game.readStory([&] {
                // Pressed on every page: the back key must not end the story early.
                game.backKey();
                const std::vector<CustomLabel*> labels = findAll<CustomLabel>(*game.find<BaseStoryNode>());
                EXPECT_LE(labels.size(), 1u) << "a caption stays behind the next";
                for (const CustomLabel* label : labels) {
                    EXPECT_LE(label->getTextSize().height, 80) << label->getText();
                    // The letter "e" tells the languages apart: each English caption has one, and
                    // a Chinese caption must have none.
                    EXPECT_EQ(label->getText().find('e') == std::string::npos, language == "cn")
                        << label->getText();
                    // A caption may stay for several pages, and the set counts it once.
                    captions.insert(label->getText());
                }
            });
            EXPECT_EQ(game.waitFor<ChooseLevelPopUp>().getLevel(), level);
            EXPECT_TRUE(game.readSavedGame().value().StoryUnlockData.at(story++));

            game.backKey();
            game.visitMap(level);
            game.runFor(1);
            // Back on the map, neither the story nor a card may open by itself. The click that
            // follows leads straight to the level's card.
            EXPECT_FALSE(game.find<BaseStoryNode>() || game.scene().getTopPopUp());
            game.click(game.getLevelButton(level));
            EXPECT_TRUE(game.find<ChooseLevelPopUp>());
        }
        EXPECT_EQ(captions.size(), 28u);
    }
}

/// The pictures of the story that stand on its panel, as "1_2_map" for "story/story_1_2_map.png".
std::vector<std::string> findPictures(const BaseStoryNode& story) {
    std::vector<std::string> names;
    for (const Sprite* sprite : findAll<Sprite>(story)) {
        const std::string& path = sprite->getFrame().texture->path;
        const std::size_t start = path.find("story_");
        // Six characters for "story_" and four for ".png" make the ten taken off. In the example
        // the name starts at 6 of 23, which leaves 23 - 6 - 10 = 7 characters, "1_2_map".
        if (start != std::string::npos) names.push_back(path.substr(start + 6, path.size() - start - 10));
    }
    return names;
}

// Story one's first two groups of pictures leave before the next comes; story two's wood shrinks away but
// stays.
TEST(Story, ItsPicturesComeAndGoWithTheirPages) {
    const auto hasGroup = [](const std::vector<std::string>& names, std::string_view group) {
        return std::ranges::any_of(names, [&](const std::string& name) { return name.starts_with(group); });
    };
    RoadGame game;
    auto& one = game.getScene().add<BaseStoryNode>({}, getStoryStages(1), [] {});
    std::vector<std::string> groups;
    game.readStory([&] {
        const std::vector<std::string> names = findPictures(one);
        groups.push_back(std::string(hasGroup(names, "1_2_") ? "2" : "") +
                         (hasGroup(names, "1_3_") ? "3" : ""));
        // The page's entry was added just above, so a size of 1 means the first page, the one on
        // which the title stands.
        EXPECT_EQ(hasGroup(names, "1_1_title"), groups.size() == 1);
    });
    EXPECT_THAT(groups, testing::ElementsAre("", "2", "2", "3", "3", "3"));

    auto& two = game.getScene().add<BaseStoryNode>({}, getStoryStages(2), [] {});
    std::vector<double> wood;
    game.readStory([&] {
        for (const Sprite* sprite : findAll<Sprite>(two)) {
            if (sprite->getFrame().texture->path.ends_with("story_2_3_wood.png"))
                wood.push_back(sprite->getScale().y);
        }
    });
    // The wood stands on three of the pages. A height of 0 hides it, yet the sprite is still found
    // in the scene.
    EXPECT_THAT(wood, testing::ElementsAre(1, 0, 0));
}

// In the moment before it begins, and while it drops in, the map still shows through, but nothing on it
// can be touched.
TEST(Story, LetsNoTouchThroughToTheMapBehindIt) {
    RoadGame game;
    game.visitMap(13);
    // Tries things that would open a card if a tap got through: the plus buttons and level 12,
    // which this player has passed.
    const auto tapTheMap = [&game] {
        for (const ButtonAdd* plus : findAll<ButtonAdd>(game.getScene())) game.tap(*plus);
        game.tap(game.getLevelButton(12));
    };
    game.tap(game.getLevelButton(13));
    // Once before the story is there, and once more as soon as it is found, while it is still
    // dropping in.
    tapTheMap();
    const Handle<BaseStoryNode> story = game.waitFor<BaseStoryNode>();
    tapTheMap();
    game.tap({430, 125});
    game.runFor(1.5);
    EXPECT_TRUE(story);
    EXPECT_FALSE(game.scene().getTopPopUp());
}

}  // namespace
}  // namespace hexwick
