#include "app/bubbles/BubbleHard.h"

#include "app/utils/AudioEx.h"

namespace hexwick {

bool BubbleHard::onRemove(PlayScene& scene, RemoveQueue queue) {
    if (!isCovered()) return BubbleBase::onRemove(scene, queue);
    removeCover();
    return true;  // A torpedo flies on through a shell that it has only cracked.
}

void BubbleHard::onAttachRemoveAnimation() {
    playSound(AudioSoundName::bubbleHardRemove);
    playInPlace("animation_hard_remove", 5, 0.1, 0);
}

}  // namespace hexwick
