#include "BuildSettings.h"
#include "RoadFixture.h"
#include "app/data/GameDataJson.h"
#include "app/data/SaveFile.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/string/CustomLabel.h"
#include "app/views/popUp/ChooseLevelPopUp.h"
#include "app/views/popUp/InstructionPopUp.h"
#include "app/views/popUp/LoseHeartPopUp.h"
#include "app/views/popUp/PausePopUp.h"
#include "app/views/popUp/WinPopUp.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/PersistentStore.h"
#include "engine/storage/Xxtea.h"
#include "sim/players/PlayThrough.h"

namespace hexwick {
namespace {

constexpr Vec2 LEVEL_MODE_BUTTON{240, 205};

bool isTaught(RoadGame& game, std::string_view key) {
    return game.readSavedGame().value().InstructionUnlockData.back().at(std::string(key));
}

/// Taps wherever the finger points, to the tutorial's end. Every caption must fit its scroll.
void followFinger(RoadGame& game) {
    do {
        const Vec2 target = game.waitForFinger();
        const CustomLabel& caption = *findAll<CustomLabel>(*game.find<BaseTeachNode>()).at(0);
        EXPECT_LE(caption.getTextSize().height, 80) << caption.getText();
        game.tap(target);
        game.runFor(0.25);
    } while (game.find<BaseTeachNode>());
}

TEST(FirstStart, LeadsThroughTheStoryAndTheLessonToAWonLevelAndTheNext) {
    RoadGame game({.run = true});
    game.runFor(1);
    game.tap(LEVEL_MODE_BUTTON);
    game.readStory();
    game.click(getActionButton(game.waitFor<ChooseLevelPopUp>()));

    auto& level = dynamic_cast<PlayLevelScene&>(game.getScene());
    followFinger(game);
    EXPECT_EQ(game.countPlayed(AudioSoundName::bubbleShoot), 1);
    EXPECT_TRUE(isTaught(game, "JIBEN"));
    ASSERT_TRUE(sim::PlayThrough(game, level, sim::Skill::Careful).playToResult(600));
    game.runFor(5);
    game.click(getActionButton(game.waitFor<WinPopUp>()));

    game.waitFor<InstructionPopUp>();
    EXPECT_TRUE(game.getLevelButton(2).isEnabled());
    const GameData saved = game.readSavedGame().value();
    EXPECT_EQ(saved.CurrentLevel, 2);
    EXPECT_EQ(saved.Heart, 5);
    EXPECT_TRUE(saved.BoosterItemData.front().unlock);
}

TEST(Tutorial, ADarkStageWantsATouchThatBeginsAndEndsOnItsPoint) {
    RoadGame game;
    auto& scene = game.show(std::make_unique<CardScene>());
    const Vec2 launcher{240, 200};
    scene.teachNodeStart("JIAOHUAN");
    game.runFor(1.9);
    game.tap(launcher);
    game.waitForFinger();
    game.tap(launcher + Vec2{31, 0});
    game.drag(launcher, launcher + Vec2{31, 0});
    game.backKey();
    game.runFor(1);
    ASSERT_TRUE(game.find<BaseTeachNode>());
    EXPECT_EQ(scene.backKeys, 0);

    game.tap(launcher + Vec2{30, 0});
    game.tap(launcher);
    game.runFor(0.2);
    scene.teachNodeStart("JIAOHUAN");
    EXPECT_FALSE(game.find<BaseTeachNode>());
    game.backKey();
    EXPECT_EQ(scene.backKeys, 1);
}

// A stage that darkens nothing asks for a tap anywhere, such as the shot that it teaches.
TEST(Tutorial, AClearStageTakesATouchAnywhere) {
    RoadGame game;
    auto& scene = game.show(std::make_unique<CardScene>());
    scene.teachNodeStart("FANTAN");
    // Ready once the dark has receded, which takes a second.
    game.runFor(1.1 + STEP_TIME);
    ASSERT_TRUE(game.find<BaseTeachNode>()->getTarget());
    const Vec2 pointed = game.waitForFinger();
    game.tap(pointed - Vec2{300, 200});
    game.runFor(1);
    EXPECT_FALSE(game.find<BaseTeachNode>());
}

// The glow around each point is as wide as the circle that the stage uncovers.
TEST(Tutorial, EachStageGlowsAtItsPointAsWideAsItsCircle) {
    struct Ring {
        Vec2 point;
        double scale;
    };
    const std::pair<std::string_view, std::vector<Ring>> lessons[] = {
        {"JIBEN", {{{280, 420}, 1.5}}},
        {"JIAOHUAN", {{{240, 200}, 3}}},
        {"FANTAN", {{{470, 500}, 1.5}}},
        {"ZHADAN", {{{445, 118}, 1.4}, {{129, 115}, 1.5}, {{240, 360}, 1.5}}},
        {"DIANCI", {{{445, 118}, 1.4}, {{360, 115}, 1.5}, {{470, 380}, 1}}},
        {"SANQIU", {{{240, 285}, 1.5}, {{240, 170}, 1}}},
        {"XINGYUNZHANGYU", {{{418, 285}, 0.7}, {{350, 285}, 1.5}, {{240, 170}, 1}}},
    };
    for (const auto& [key, rings] : lessons) {
        SCOPED_TRACE(key);
        RoadGame game;
        auto& scene = game.show(std::make_unique<CardScene>());
        scene.teachNodeStart(key);
        for (const Ring& ring : rings) {
            EXPECT_EQ(game.waitForFinger(), ring.point);
            const auto sprites = findAll<Sprite>(*game.find<BaseTeachNode>());
            const auto glow = std::ranges::find_if(
                sprites, [](const Sprite* sprite) { return sprite->shows("#teach_light.png"); });
            ASSERT_NE(glow, sprites.end());
            EXPECT_NEAR((*glow)->getScale().x, ring.scale, 0.02) << ring.point.x << " " << ring.point.y;
            game.tap(ring.point);
            game.runFor(0.25);
        }
        EXPECT_FALSE(game.find<BaseTeachNode>());
    }
}

// At the start of its level: the goal's card first, else a new item's, else a new bubble's. The first
// three levels teach a lesson each instead.
TEST(InstructionCard, EachComesAtTheStartOfItsOwnLevel) {
    const std::pair<int, std::string> cards[] = {
        {1, "Link three or more of the same color bubbles to pop them"},
        {2, "Tap turret to switch Bubble"},
        {3, "Use sidewall rebounce to reach higher place"},
        {4, "RUDDER ROTATE"},
        {5, ""},
        {6, "COLLECT JIGSAW"},
        {8, "SAVE OCEAN FRIENDS"},
        {9, "Joker Bubble"},
        {13, "Bomb"},
        {18, "SEA MONSTER"},
        {19, "Torpedo"},
        {21, "Magic Bubble"},
        {27, "Blitz Bubble"},
        {29, "SKARROW BOSS"},
        {33, "Cloud"},
        {46, "Shell  Bubble"},
        {57, "Twirl Bubble"},
        {62, "Color fish"},
        {68, "Oil Bubble"},
        {81, "Naughty Starfish"},
        {90, "Angry Puffer"},
        {101, "Rainbow Squid"},
        {105, "Ice Bubble"},
        {130, ""},
        {131, "Shiny Scallop"},
    };
    for (const auto& [level, title] : cards) {
        RoadGame game;
        game.getApp().enterPlayLevelScene(level);
        game.runFor(6);
        std::vector<std::string> texts;
        for (const Node* shown : {static_cast<const Node*>(game.find<InstructionPopUp>()),
                                  static_cast<const Node*>(game.find<BaseTeachNode>())}) {
            if (!shown) continue;
            for (const CustomLabel* label : findAll<CustomLabel>(*shown)) texts.push_back(label->getText());
        }
        if (title.empty()) {
            EXPECT_THAT(texts, testing::IsEmpty()) << level;
        } else {
            EXPECT_THAT(texts, testing::Contains(title)) << level;
        }
    }
}

/// Whether the saved game holds the item open; nothing is open before the first save.
bool isSavedOpen(RoadGame& game, Goods item) {
    const std::optional<GameData> saved = game.readSavedGame();
    if (!saved) return false;
    const auto isItem = [item](const ItemEntry& entry) { return entry.name == item; };
    const auto play = std::ranges::find_if(saved->ItemData, isItem);
    if (play != saved->ItemData.end()) return play->unlock;
    return std::ranges::find_if(saved->BoosterItemData, isItem)->unlock;
}

// Played in order, each level that brings a play item opens it, though the items before are already open;
// the level just before leaves it locked.
TEST(InstructionCard, EachPlayItemOpensAtItsOwnLevelAfterThoseBefore) {
    const std::pair<Goods, int> items[] = {
        {Goods::BAIDA, 9}, {Goods::ZHADAN, 13}, {Goods::YULEI, 19}, {Goods::TONGSE, 21}, {Goods::DIANCI, 27},
    };
    RoadGame game;
    for (const auto& [item, level] : items) {
        for (const int played : {level - 1, level}) {
            game.getApp().enterPlayLevelScene(played);
            game.runFor(1);
            EXPECT_EQ(isSavedOpen(game, item), played == level) << GoodsType[item].Name << " at " << played;
        }
    }
}

// Tapped in order on the map, each level that brings a booster opens it; the level just before leaves it
// locked.
TEST(InstructionCard, EachBoosterOpensWhenItsLevelIsTappedAndNotBefore) {
    const std::pair<Goods, int> boosters[] = {
        {Goods::MIAOZHUNXIAN, 2}, {Goods::SANQIU, 4},      {Goods::JIAWU, 6},
        {Goods::JINZHANGYU, 15},  {Goods::DUNZHANGYU, 18}, {Goods::XINGYUNZHANGYU, 24},
    };
    RoadGame game;
    for (const auto& [booster, level] : boosters) {
        for (const int tapped : {level - 1, level}) {
            game.visitMap(tapped);  // The first visit begins the first story without a tap.
            game.tap(game.getLevelButton(tapped));
            game.runFor(1);
            EXPECT_EQ(isSavedOpen(game, booster), tapped == level)
                << GoodsType[booster].Name << " at " << tapped;
        }
    }
}

/// The back key, pressed until it opens the pause menu: that is when the launcher begins its intro.
PausePopUp& pauseAsTheLauncherStarts(RoadGame& game) {
    game.require([&] {
        game.backKey();
        return game.find<PausePopUp>() != nullptr;
    });
    return *game.find<PausePopUp>();
}

std::vector<std::string> getTexts(const Node& card) {
    std::vector<std::string> texts;
    for (const CustomLabel* label : findAll<CustomLabel>(card)) texts.push_back(label->getText());
    return texts;
}

long countDims(const Node& scene) {
    return std::ranges::count_if(findAll<Sprite>(scene), [](const Sprite* sprite) {
        return sprite->isVisible() && sprite->shows("#bg_black.png");
    });
}

// Paused while the launcher loads, the level keeps its lesson until the menu has gone, and then gives it
// in full: the basic lesson, a goal's card, an item's card and the shot with the item that follows it.
TEST(Tutorial, ALessonWaitsForThePauseMenuToClose) {
    const std::tuple<int, std::string, std::string_view> lessons[] = {
        {1, "", "JIBEN"},
        {4, "RUDDER ROTATE", ""},
        {19, "Torpedo", "YULEI"},
    };
    for (const auto& [level, title, tutorial] : lessons) {
        SCOPED_TRACE(level);
        RoadGame game;
        game.getApp().enterPlayLevelScene(level);
        const Vec2 resume = pauseAsTheLauncherStarts(game).getWorldPosition();
        game.runFor(5);
        EXPECT_FALSE(game.find<InstructionPopUp>());
        EXPECT_FALSE(game.find<BaseTeachNode>());
        EXPECT_EQ(countDims(game.getScene()), 1);

        game.tap(resume);
        game.runFor(1);
        ASSERT_FALSE(game.find<PausePopUp>());
        if (!title.empty()) {
            const InstructionPopUp& card = game.waitFor<InstructionPopUp>();
            EXPECT_THAT(getTexts(card), testing::Contains(title));
            EXPECT_LE(countDims(game.getScene()), 2);
            game.click(getActionButton(card));
        }
        if (tutorial.empty()) continue;
        followFinger(game);
        EXPECT_EQ(game.countPlayed(AudioSoundName::bubbleShoot), 1);
        EXPECT_TRUE(isTaught(game, tutorial));
    }
}

// A lesson that never showed is given at the level's next start.
TEST(Tutorial, QuittingFromThePauseMenuBeforeTheLessonKeepsItForNextTime) {
    for (const int button : {0, 1}) {
        SCOPED_TRACE(button ? "retry" : "quit");
        RoadGame game;
        game.getApp().enterPlayLevelScene(9);
        const PausePopUp& menu = pauseAsTheLauncherStarts(game);
        game.runFor(5);
        game.click(*findAll<ButtonNormalSmall>(menu).at(button));
        game.click(getActionButton(game.waitFor<LoseHeartPopUp>()));
        ASSERT_TRUE(game.isIn<LevelScene>());

        game.getApp().enterPlayLevelScene(9);
        EXPECT_THAT(getTexts(game.waitFor<InstructionPopUp>()), testing::Contains("Joker Bubble"));
    }
}

// The back key on an item's card takes the card as read and leads into the item's tutorial. That holds the
// pause button back as it does the back key: under it, the menu would take the taps that it asks for.
TEST(Tutorial, NothingPausesAnItemLesson) {
    RoadGame game;
    game.getApp().enterPlayLevelScene(19);
    game.waitFor<InstructionPopUp>();
    game.backKey();
    game.waitForFinger();
    const Vec2 pause{445, screenSize().height - 30};
    game.tap(pause);
    game.backKey();
    game.runFor(1);
    EXPECT_FALSE(game.find<PausePopUp>());

    followFinger(game);
    EXPECT_EQ(playerData().getAmount(Goods::YULEI), 1);
    game.tap(pause);
    game.runFor(1);
    EXPECT_TRUE(game.find<PausePopUp>());
}

/// What a player who has paid to be rid of the ads has saved.
MemoryStorage savedWithoutAds() {
    GameData record(Platform::Generic);
    record.NoAds = true;
    MemoryStorage storage;
    EXPECT_TRUE(PersistentStore(storage, SaveFile::NAME, BuildSettings::STORE_KEY)
                    .save(xxteaEncrypt(toJson(record), BuildSettings::SAVE_KEY)));
    return storage;
}

// With no banner the item board stands lower, and so do the two stages of an item's lesson that point at
// it; the shot's stage and the lessons on the start card stay where they are.
TEST(Tutorial, WithoutAdsTheItemLessonsPointLower) {
    const std::pair<std::string_view, std::vector<Vec2>> lessons[] = {
        {"BAIDA", {{445, 38}, {52, 35}, {240, 360}}},
        {"JIAWU", {{350, 285}, {240, 170}}},
    };
    for (const auto& [key, points] : lessons) {
        RoadGame game({.storage = savedWithoutAds()});
        ASSERT_TRUE(playerData().getNoAds());
        auto& scene = game.show(std::make_unique<CardScene>());
        scene.teachNodeStart(key);
        std::vector<Vec2> pointed;
        while (game.find<BaseTeachNode>()) {
            pointed.push_back(game.waitForFinger());
            game.tap(pointed.back());
            game.runFor(0.25);
        }
        EXPECT_THAT(pointed, testing::ElementsAreArray(points)) << key;
    }
}

class TutorialOnScreen : public testing::TestWithParam<int> {
protected:
    sim::GameOptions getOptions() const {
        return {.language = GetParam() == 1067 ? "cn" : "en",
                .screenHeight = static_cast<double>(GetParam())};
    }
};

TEST_P(TutorialOnScreen, FollowingTheFingerStartsTheLevelWithTheNewBooster) {
    for (const Goods booster : BOOSTER_ITEMS) {
        const GoodsRow& row = GoodsType[booster];
        SCOPED_TRACE(row.Name);
        RoadGame game(getOptions());
        game.visitMap(row.UnlockLevel);
        game.tap(game.getLevelButton(row.UnlockLevel));
        game.click(getActionButton(game.waitFor<InstructionPopUp>()));
        followFinger(game);
        game.runFor(1);
        EXPECT_TRUE(game.isIn<PlayLevelScene>());
        EXPECT_EQ(playerData().getAmount(booster), 1);
        EXPECT_TRUE(isTaught(game, row.Name));
    }
}

TEST_P(TutorialOnScreen, FollowingTheFingerShootsTheNewItem) {
    for (const Goods item : PLAY_ITEMS) {
        const GoodsRow& row = GoodsType[item];
        SCOPED_TRACE(row.Name);
        RoadGame game(getOptions());
        game.getApp().enterPlayLevelScene(row.UnlockLevel);
        game.click(getActionButton(game.waitFor<InstructionPopUp>()));
        followFinger(game);
        EXPECT_EQ(playerData().getAmount(item), 1);
        EXPECT_TRUE(isTaught(game, row.Name));
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, TutorialOnScreen, testing::Values(800, 1067, 1152),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace hexwick
