/*
 * Moves iceLevel between frozen and thawed: removeIce raises it and breaks the ice, and
 * everyTurnAction counts it down and shows the picture of each level. A removal that finds the
 * bubble frozen is spent on the ice; at any other level it goes to the base class.
 */
#include "app/bubbles/BubbleIce.h"

#include <string>

#include "app/utils/AudioEx.h"

namespace hexwick {

void BubbleIce::removeIce(PlayScene& scene, int level) {
    // The new level is stored in either case, so a bubble that is already thawed starts its count
    // again without breaking any ice.
    if (std::exchange(iceLevel, level) >= THAWED) return;
    storeValue(scene);
    showLevel(THAWED);
    onAttachRemoveAnimation();
}

void BubbleIce::showLevel(int level) {
    attachItem->setFrame("bubbles_ice_" + std::to_string(level) + ".png");
}

void BubbleIce::everyTurnAction(PlayScene& /*scene*/) {
    // After a hit the level is 5: this turn takes it to 4 and changes no picture, and the next
    // three show 3, 2 and 1, which is frozen.
    if (iceLevel == FROZEN || --iceLevel == THAWED) return;
    showLevel(iceLevel);
    getParent()
        ->add<Sprite>({.at = getPosition(), .z = 100}, "bubbles_ice_water.png")
        .run(sequence(spawn(scaleTo(0.4, 2), fadeOut(0.4)), removeSelf()));
}

bool BubbleIce::onRemove(PlayScene& scene, RemoveQueue queue) {
    if (iceLevel != FROZEN) return BubbleBase::onRemove(scene, queue);
    removeIce(scene, THAWED);
    return true;
}

void BubbleIce::onRemoveAnimation(PlayScene& scene, bool withScore) {
    removeCover();
    pop(scene, withScore, swell());
}

void BubbleIce::onAttachRemoveAnimation() {
    playSound(AudioSoundName::bubbleIceBreak);
    // The wait and the fade add up to the 0.4 seconds of the five frames.
    playInPlace("animation_ice_break", 5, 0.08, 2500).run(sequence(wait(0.16), fadeOut(0.24)));
}

}  // namespace hexwick
