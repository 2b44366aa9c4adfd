/*
 * Stays invisible and reports its cell to hitBossBubble, with the shot's parameters for a hit
 * beside it and a null pointer for a removal.
 */
#include "app/bubbles/BubbleBoss.h"

#include "app/play/PlayScene.h"

namespace hexwick {

BubbleBoss::BubbleBoss(BubbleTypeCode code) : BubbleBase(code) {
    setVisible(false);
}

void BubbleBoss::onAroundHit(PlayScene& scene, const AroundParams& shot) {
    scene.getBoard()->hitBossBubble(*getCell(), &shot);
}

bool BubbleBoss::onRemove(PlayScene& scene, RemoveQueue /*queue*/) {
    scene.getBoard()->hitBossBubble(*getCell(), nullptr);
    return true;
}

}  // namespace hexwick
