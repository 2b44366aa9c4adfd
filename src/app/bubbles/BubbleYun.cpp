/*
 * Takes the cloud off when a neighbour is placed or removed, or when the bubble itself goes.
 */
#include "app/bubbles/BubbleYun.h"

#include "app/utils/AudioEx.h"

namespace hexwick {

void BubbleYun::removeYun(PlayScene& scene) {
    if (!isCovered()) return;
    // The cover goes first, as getValue depends on it.
    removeCover();
    storeValue(scene);
}

void BubbleYun::onAttachRemoveAnimation() {
    playSound(AudioSoundName::bubbleYunRemove);
    playInPlace("animation_cloud_remove", 7, 0.07, 120);
}

void BubbleYun::onRemoveAnimation(PlayScene& scene, bool withScore) {
    removeCover();
    popWithoutSwell(scene, withScore);
}

}  // namespace hexwick
