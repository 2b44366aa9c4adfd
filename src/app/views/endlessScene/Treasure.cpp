/*
 * Plays a chest's life: it pops in, takes touches and then shows its reward by one of two routes.
 * The chosen chest rocks, lights up and opens, while the others turn black and show their prize at
 * once. Both routes end in the same prize animation, and the chest leaves it to its owner to pick
 * the route.
 */
#include "app/views/endlessScene/Treasure.h"

#include <cmath>

#include "app/model/AnimationFrame.h"
#include "app/string/CustomLabel.h"
#include "app/utils/AudioEx.h"
#include "engine/input/Touch.h"

namespace hexwick {
namespace {

constexpr double TOUCH_REACH = 65;
constexpr double AMOUNT_WIDTH = 68;  // Any wider, and it would cover the prize.

Action rock(double degrees) {
    return rotateBy(0.05, degrees);
}

}  // namespace

Treasure::Treasure(Reward reward, Callback onChoose)
    : reward(reward),
      onChoose(std::move(onChoose)),
      image(add<Sprite>({.at = {0, 60}, .z = 10}, "#treasure_close.png")) {
    add<Sprite>({.at = {0, -50}}, "#treasure_shadow.png");
    setScale(0);
}

// Grows from nothing to full size and settles at 0.7. Touches are taken only from then on, so a
// chest can't be chosen while it pops in.
void Treasure::startAnimation() {
    run(sequence(sineOut(scaleTo(0.3, 1)), sineIn(scaleTo(0.15, 0.7)),
                 call([this] { setTouchEnabled(true); })));
}

bool Treasure::onTouchEvent(const Touch& touch) {
    // Only x is compared, in the chest's own scale. At rest the reach is 65 * 0.7 = 45.5 to each
    // side, so chests 130 apart don't share a touch.
    if (std::abs(convertToNodeSpace(touch.point).x) < TOUCH_REACH) onChoose();
    return false;
}

void Treasure::douDongAnimation() {
    run(scaleTo(0.2, 1));
    // The turns add up to zero, so the chest ends upright. Two rounds of 0.2 seconds follow the
    // growth: the light comes at 0.7 seconds and the prize at 1.0. Only the image rocks; the
    // shadow stays still.
    image.run(sequence(wait(0.2), repeat(2, sequence(rock(10), rock(-10), rock(-10), rock(10))), wait(0.1),
                       call([this] { lightAnimation(); }), wait(0.3), call([this] { rewardAnimation(); })));
}

void Treasure::lightAnimation() {
    playSound(AudioSoundName::treasureOpen);
    image.setFrame("#treasure_open.png");
    AnimationFrame::createSingleAnimation(*this, {.frameName = "animation_treasure_light",
                                                  .frameTable = AnimationFrame::upTo(4),
                                                  .duration = 0.1,
                                                  .position = {0, 50},
                                                  .zorder = 50,
                                                  .isRepeat = true});
}

void Treasure::openTreasure() {
    image.setFrame("#treasure_black.png");
    rewardAnimation();
}

// The prize stands above the image and the light by its z of 100. Its picture and amount hang on
// one node, so that they fade in and rise together.
void Treasure::rewardAnimation() {
    auto& prize = add<Node>({.at = {0, 60}, .z = 100, .opacity = 0});
    prize.setCascadeOpacity(true);
    prize.add<Sprite>({.at = {-30, 0}, .scale = 0.4}, getBigPicture(reward.name));
    prize.add<CustomLabel>({.at = {30, 0}}, AllFont::White_Brown_Num, "X " + std::to_string(reward.amount))
        .fitWidth(AMOUNT_WIDTH);
    prize.run(spawn(fadeIn(0.5), moveBy(0.5, {0, 10})));
}

}  // namespace hexwick
