// The times of a level: its opening, the wait before its result, and the fever backdrop's life.
#include <cmath>
#include <map>
#include <set>

#include "LevelFixture.h"
#include "app/bubbles/Bubble.h"
#include "app/string/LangEx.h"
#include "app/utils/AudioEx.h"
#include "app/views/playLevelScene/HeroMode.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/ZhangYu.h"
#include "app/views/popUp/PausePopUp.h"
#include "app/views/popUp/SaveMePopUp.h"
#include "app/views/popUp/TargetPopUp.h"
#include "engine/physics/PhysicsWorld.h"

namespace hexwick {
namespace {

const std::string PLANKS = "RRRRRRRRRRR";
constexpr double WITHIN = 2.5 * STEP_TIME;  ///< How far from its time a step may be seen: a frame or two.

/// The first moment, in seconds from `start`, at which each event was seen.
struct Clock {
    TestGame& game;
    double start = game.getSeconds();

    void mark(std::optional<double>& seen, bool happens) const {
        if (!seen && happens) seen = game.getSeconds() - start;
    }
};

/// Planks hanging in `rows` rows: a board that slides in for 0.1 s a row beyond ten.
std::string planks(int rows) {
    std::string layout = PLANKS;
    for (int row = 2; row <= rows; ++row) layout += ";R";
    return layout;
}

PlayLevelScene& showLevel(TestGame& game, int rows) {
    return game.show(std::make_unique<PlayLevelScene>(makeLevel(planks(rows), 9), BoosterTable{}));
}

struct OpeningSeen {
    std::optional<double> card, cardLeaves, bumpers, touches;
};

TEST(Opening, ShowsTheGoalThenLoadsAndOnlyThenListensToTheBackKeyAndToTouches) {
    const struct {
        int rows;
        double slide;
    } cases[] = {{1, 0}, {14, 0.4}};
    for (const auto& [rows, slide] : cases) {
        SCOPED_TRACE(rows);
        TestGame game;
        PlayLevelScene& scene = showLevel(game, rows);
        const Clock clock{game};
        OpeningSeen seen;
        Handle<TargetPopUp> card;
        bool hasRested = false;
        ASSERT_TRUE(game.runUntil([&] {
            if (!card) card = game.find<TargetPopUp>();
            clock.mark(seen.card, card);
            hasRested = hasRested || (card && card->isResting());
            clock.mark(seen.cardLeaves, hasRested && (!card || !card->isResting()));
            clock.mark(seen.bumpers, game.find<ZhangYu>());
            clock.mark(seen.touches, !scene.isTouchBlocked());
            return seen.touches.has_value();
        }));
        EXPECT_NEAR(seen.card.value_or(-1), slide + 0.3, WITHIN);
        EXPECT_NEAR(seen.cardLeaves.value_or(-1), slide + 2.3, WITHIN);
        EXPECT_NEAR(seen.bumpers.value_or(-1), slide + 2.8, WITHIN);
        EXPECT_NEAR(seen.touches.value_or(-1), slide + 3.8, WITHIN);
        // The play music waits 9 s from the scene's start, whatever the board does.
        std::optional<double> music;
        ASSERT_TRUE(game.runUntil(
            [&] {
                clock.mark(music, isMusicPlaying());
                return music.has_value();
            },
            10));
        EXPECT_NEAR(*music, 9, WITHIN);

        TestGame pressing;
        showLevel(pressing, rows);
        const Clock pressed{pressing};
        std::optional<double> paused;
        ASSERT_TRUE(pressing.runUntil([&] {
            pressing.backKey();
            pressed.mark(paused, pressing.find<PausePopUp>());
            return paused.has_value();
        }));
        EXPECT_NEAR(*paused, slide + 2.8, WITHIN);
    }
}

TEST(EndCheck, WaitsAQuietSecondAndGivesUpOnAFieldThatStaysTheSameForEightSeconds) {
    const struct {
        bool isStuck;
        double wait;
    } cases[] = {{false, 1}, {true, 8}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.isStuck);
        LevelGame game(makeLevel(PLANKS, 2));
        Handle<Piece> stuck;
        if (test.isStuck) {
            // Weightless and at rest, it reaches no bucket and no bumper.
            game.scene.getPhysicsWorld().setGravity({});
            std::unique_ptr<Piece> bubble = Bubble::make('h');
            stuck = *bubble;
            game.scene.physicalWorldNode->launch(std::move(bubble), {240, 450}, {});
            game.runFor(3);  // It is stuck for good only once no more shots can come.
        }
        const int score = game.scene.score->getTally().currentScore;
        game.launcher().removeBubbleInShootBox(2);
        ASSERT_TRUE(game.scene.score->isBubbleUsedUp());
        const Clock clock{game};
        std::optional<double> offered;
        ASSERT_TRUE(game.runUntil([&] {
            clock.mark(offered, game.find<SaveMePopUp>());
            if (!offered) {
                EXPECT_EQ(stuck.get() != nullptr, test.isStuck);
            }
            return offered.has_value();
        }));
        EXPECT_NEAR(*offered, test.wait, WITHIN);
        EXPECT_FALSE(stuck);
        EXPECT_EQ(game.scene.score->getTally().currentScore, score);
    }
}

/// What the fever backdrop shows.
struct Backdrop {
    int fish = 0, lights = 0, bigWaves = 0;
    double pictureHeight = NAN;

    explicit Backdrop(const HeroMode* backdrop) {
        if (!backdrop) return;
        for (const Sprite* sprite : findAll<Sprite>(*backdrop)) {
            for (int frame = 1; frame <= 4; ++frame)
                fish += sprite->shows("baozou_fishItem_" + std::to_string(frame) + ".png");
            lights += sprite->shows("baozou_bgItem_1.png") || sprite->shows("baozou_bgItem_2.png");
            bigWaves += sprite->shows("baozou_wave_1.png");
            if (sprite->shows("bg/hero_mode.png")) pictureHeight = sprite->getPosition().y;
        }
    }

    int moving() const { return fish + lights + bigWaves; }
};

struct FeverSeen {
    std::optional<double> pictureUp, firstLight, titleGone, moreFish, moreWaves;
};

void burstTenTimes(LevelGame& game) {
    for (int burst = 0; burst < HERO_MODE_TRIGGER; ++burst) game.scene.score->updateComboCount(true);
}

// Fish that start within 100 points of a side jump away from it; the others go either way.
TEST(Fever, FishNearASideJumpAwayFromIt) {
    LevelGame game(makeLevel(PLANKS, 9));
    burstTenTimes(game);
    ASSERT_TRUE(game.runUntil([&] { return game.find<HeroMode>(); }));
    const HeroMode& backdrop = *game.find<HeroMode>();
    const auto isFish = [](const Sprite* sprite) {
        for (int frame = 1; frame <= 4; ++frame) {
            if (sprite->shows("baozou_fishItem_" + std::to_string(frame) + ".png")) return true;
        }
        return false;
    };
    std::vector<std::pair<Handle<const Sprite>, double>> starts;
    std::map<int, std::set<int>> ways;  ///< By the side that a fish starts near (-1, 0 or 1), where it goes.
    for (int step = 0; step < 4 * STEPS_PER_SECOND; ++step) {
        for (auto& [fish, startX] : starts) {
            if (!fish || std::isnan(startX)) continue;
            const int near = startX < 100 ? -1 : startX > 380 ? 1 : 0;
            ways[near].insert(fish->getPosition().x > startX ? 1 : -1);
            startX = NAN;
        }
        for (const Sprite* sprite : findAll<Sprite>(backdrop)) {
            const auto known = [&](const auto& start) { return start.first == sprite; };
            if (isFish(sprite) && std::ranges::none_of(starts, known))
                starts.emplace_back(*sprite, sprite->getPosition().x);
        }
        game.step();
    }
    EXPECT_THAT(ways[-1], testing::ElementsAre(1));
    EXPECT_THAT(ways[1], testing::ElementsAre(-1));
    EXPECT_THAT(ways[0], testing::ElementsAre(-1, 1));
}

// A pair of big waves that rises as fever time ends outlasts the last fish, and the fade waits for it.
TEST(Fever, TheBackdropFadesOnlyOnceItsLastWavesHaveFallen) {
    LevelGame game(makeLevel(PLANKS, 9));
    burstTenTimes(game);
    ASSERT_TRUE(game.runUntil([&] { return game.find<HeroMode>(); }));
    const Handle<HeroMode> backdrop = game.find<HeroMode>();
    int waves = Backdrop(backdrop.get()).bigWaves;
    ASSERT_TRUE(game.runUntil([&] {
        const int now = Backdrop(backdrop.get()).bigWaves;
        return now > std::exchange(waves, now);
    }));
    game.scene.endHeroMode();
    ASSERT_TRUE(game.runUntil([&] { return backdrop->getOpacity() < OPAQUE; }));
    EXPECT_EQ(Backdrop(backdrop.get()).moving(), 0);
}

// The title waits 0.5 s, comes in for 0.3 s, stands for 0.7 s, shakes in seven steps of four moves that
// last 0.04 x 0.8^k s each, and goes in 0.1 s. Only then do the waves, the fish and the lights keep coming.
TEST(Fever, TheBackdropComesToLifeAfterItsTitleAndFadesOnceAllThatMovesIsGone) {
    LevelGame game(makeLevel(PLANKS, 9));
    burstTenTimes(game);
    ASSERT_TRUE(game.runUntil([&] { return game.find<HeroMode>(); }));
    const Handle<HeroMode> backdrop = game.find<HeroMode>();
    const Backdrop first(backdrop.get());
    EXPECT_EQ(first.fish, 15);
    EXPECT_EQ(first.bigWaves, 2);
    EXPECT_EQ(first.lights, 0);
    EXPECT_EQ(first.pictureHeight, screenCenter().y - screenSize().height);

    double shake = 0;
    for (int k = 1; k <= 7; ++k) shake += 4 * 0.04 * std::pow(0.8, k);
    const Clock clock{game};
    FeverSeen seen;
    Backdrop before = first;
    while (game.getSeconds() - clock.start < 3) {
        game.step();
        const Backdrop now(backdrop.get());
        clock.mark(seen.pictureUp, now.pictureHeight == screenCenter().y);
        clock.mark(seen.firstLight, now.lights > 0);
        clock.mark(seen.titleGone,
                   std::ranges::none_of(findAll<Sprite>(game.scene), [](const Sprite* sprite) {
                       return sprite->shows(T_LANG() + "heromode_title.png");
                   }));
        clock.mark(seen.moreFish, now.fish > before.fish);
        clock.mark(seen.moreWaves, now.bigWaves > before.bigWaves);
        before = now;
    }
    EXPECT_NEAR(seen.pictureUp.value_or(-1), 1, WITHIN);
    EXPECT_NEAR(seen.firstLight.value_or(-1), 1, WITHIN);
    const double titleTime = 0.5 + 0.3 + 0.7 + shake + 0.1;
    EXPECT_NEAR(seen.titleGone.value_or(-1), titleTime, WITHIN);
    EXPECT_NEAR(seen.moreFish.value_or(-1), titleTime, WITHIN);
    EXPECT_NEAR(seen.moreWaves.value_or(-1), titleTime, WITHIN);

    // Nothing new comes; the fade begins on the first frame with nothing moving, and a new fever waits
    // for the backdrop to be gone.
    game.scene.endHeroMode();
    const Clock ending{game};
    std::optional<double> stillSince, fading, gone;
    bool isNewcomer = false, isFeverAgain = false;
    before = Backdrop(backdrop.get());
    ASSERT_TRUE(game.runUntil([&] {
        const Backdrop now(backdrop.get());
        isNewcomer = isNewcomer || now.fish > before.fish || now.lights > before.lights ||
                     now.bigWaves > before.bigWaves;
        before = now;
        ending.mark(stillSince, now.moving() == 0);
        const bool wasFading = fading.has_value();
        ending.mark(fading, backdrop && backdrop->getOpacity() < OPAQUE);
        ending.mark(gone, !backdrop);
        if (!wasFading && fading && !gone) {
            burstTenTimes(game);
            isFeverAgain = game.scene.isHeroMode();
        }
        return gone.has_value();
    }));
    EXPECT_FALSE(isNewcomer);
    EXPECT_FALSE(isFeverAgain);
    EXPECT_NEAR(fading.value_or(-1), stillSince.value_or(-2), WITHIN);
    EXPECT_NEAR(gone.value_or(-1), stillSince.value_or(-2) + 1, WITHIN);
    burstTenTimes(game);
    EXPECT_TRUE(game.runUntil([&] { return game.scene.isHeroMode(); }, 1));
}

}  // namespace
}  // namespace hexwick
