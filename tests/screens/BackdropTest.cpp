// The pictures that fill the screen behind a scene or a card, on the lowest screen and on the tallest.
#include <functional>

#include "LevelFixture.h"
#include "app/scenes/EndlessSceneTime.h"
#include "app/views/endlessScene/EndlessCards.h"
#include "app/views/endlessScene/EndlessLosePopUp.h"
#include "app/views/endlessScene/EndlessScoreTime.h"
#include "app/views/playLevelScene/HeroMode.h"

namespace hexwick {
namespace {

/// The full-width pictures of the backdrop folder, but the chapter maps, which are cut into parts.
std::vector<Sprite*> findBackdrops(const Node& root) {
    std::vector<Sprite*> found = findAll<Sprite>(root);
    std::erase_if(found, [](const Sprite* sprite) {
        // The null check has to come first, because the tests after it read the texture's path.
        const Texture* texture = sprite->getFrame().texture.get();
        return !texture || texture->path.find("/bg/") == std::string::npos ||
               texture->path.find("/bg/big_map_") != std::string::npos ||
               sprite->getSize().width < screenSize().width;
    });
    return found;
}

// Edges that just meet those of the screen are enough: at height 1152 the picture must begin at 0
// or lower and end at 1152 or higher.
bool coversTheScreen(const Sprite& backdrop) {
    const Rect drawn = backdrop.getTouchRect();
    return drawn.x <= 0 && drawn.y <= 0 && drawn.right() >= screenSize().width &&
           drawn.top() >= screenSize().height;
}

// Reports the bursts to the score directly instead of shooting them, then waits until the HeroMode
// node is there. It returns void because the ASSERT macros need that.
void openFever(TestGame& game) {
    auto& scene = game.show(std::make_unique<PlayLevelScene>(makeLevel("RRRRRRRRRRR", 9), BoosterTable{}));
    ASSERT_TRUE(game.runUntil([&] { return scene.controlItem->canShoot(); }));
    for (int burst = 0; burst < HERO_MODE_TRIGGER; ++burst) scene.score->updateComboCount(true);
    ASSERT_TRUE(game.runUntil([&] { return game.find<HeroMode>(); }));
}

void openGameOver(TestGame& game) {
    auto& rush = game.show(std::make_unique<EndlessSceneTime>(BoosterTable{}));
    ASSERT_TRUE(game.runUntil([&] { return rush.getTimer().isCounting(); }, 7.1));
    // Leaves 1 on the clock whatever it shows: with 50 left, this adds -49. The timer must be
    // counting by then, hence the wait above.
    rush.getTimer().addTime(1 - rush.getTimer().getCurrentTime());
    game.waitFor<EndlessSaveMePopUp>();
    // The back key dismisses the first card, and the lose card follows it.
    game.backKey();
    game.waitFor<EndlessLosePopUp>();
}

}  // namespace

TEST(Backdrops, EachCoversTheWholeScreenOnTheLowestAndTheTallest) {
    const std::pair<const char*, std::function<void(TestGame&)>> screens[] = {
        {"title", [](TestGame& game) { game.getApp().enterMainScene(); }},
        {"level", [](TestGame& game) { game.getApp().enterPlayLevelScene(1); }},
        {"fever", openFever},
        {"endless menu", [](TestGame& game) { game.getApp().enterEndlessScene({}); }},
        {"game-over card", openGameOver},
    };
    for (const double height : {800, 1152}) {
        for (const auto& [name, open] : screens) {
            SCOPED_TRACE(testing::Message() << name << " at " << height);
            // Each pair of screen and height gets a game of its own, since the height is given
            // when the game is made.
            TestGame game({.screenHeight = height});
            open(game);
            game.runFor(2);
            const std::vector<Sprite*> backdrops = findBackdrops(game.getScene());
            // Without this check a screen where no backdrop is found would pass, as the loop below
            // would have nothing to judge.
            EXPECT_FALSE(backdrops.empty());
            for (const Sprite* backdrop : backdrops)
                EXPECT_TRUE(coversTheScreen(*backdrop)) << backdrop->getFrame().texture->path;
        }
    }
}

}  // namespace hexwick
