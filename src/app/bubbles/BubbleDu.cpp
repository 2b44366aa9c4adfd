/*
 * Makes a landing beside the bubble cost shots and splashes the screen. The price is taken first,
 * from the budget and then the launcher; the splashes follow 0.07 seconds apart and hang on the
 * scene, each for two seconds. In hero mode none of this happens.
 */
#include "app/bubbles/BubbleDu.h"

#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr int SHOT_COST = 3;
constexpr double INTERVAL = 0.07;
constexpr double STAND_TIME = 1;
constexpr double FADE_TIME = 1;
constexpr int SPLASH_ZORDER = 2200;

/// From the budget and, when that is short, out of the launcher.
void takeShots(PlayScene& scene) {
    // With two shots in the budget, two come from there and one from the launcher; with three or
    // more the launcher is left alone.
    const int fromBudget = std::min(scene.getScore().getBubbleAmount(), SHOT_COST);
    scene.getScore().changeBubbleAmount(-fromBudget);
    if (fromBudget < SHOT_COST) scene.getLauncher().removeBubbleInShootBox(SHOT_COST - fromBudget);
}

void splash(Node& scene) {
    Random& random = engine().random();
    const Placement place{.at = {random.between(80, 400), random.between(200, 600)},
                          .z = SPLASH_ZORDER,
                          .scale = random.real(0.5, 1.5),
                          .rotation = random.between(0, 360)};
    scene.add<Sprite>(place, "playLevelScene/bubble_du_image.png")
        .run(sequence(wait(STAND_TIME), fadeOut(FADE_TIME), removeSelf()));
}

}  // namespace

void BubbleDu::onAroundPut(PlayScene& scene) {
    if (scene.isHeroMode()) return;
    playSound(AudioSoundName::bubbleDuHit);
    takeShots(scene);
    const int splashes = engine().random().between(3, 5);
    for (int i = 0; i < splashes; ++i) after(i * INTERVAL, [&scene] { splash(scene.getNode()); });
}

void BubbleDu::onRemoveAnimation(PlayScene& scene, bool withScore) {
    attachItem->remove();
    popWithoutSwell(scene, withScore);
}

}  // namespace hexwick
