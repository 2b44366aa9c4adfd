/*
 * Turns the torpedo along its flight and, at each cell it touches, removes the bubble and drops
 * what has lost its hold. A bubble that can't be removed ends the run.
 */
#include "app/items/ItemYuLei.h"

#include "app/model/AnimationFrame.h"
#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {

void ItemYuLei::afterShoot() {
    // With x given first, the angle runs clockwise from straight up: speed (0, 1) gives 0 and (1,
    // 0) gives 90.
    setRotation(toDegrees(std::atan2(getSpeed().x, getSpeed().y)));
    playSound(AudioSoundName::itemYuLeiMove);
    run(repeatForever(AnimationFrame::createAnimation("", "animation_yulei", {1, 2}, 0.05)));
}

bool ItemYuLei::onMoveBoard(PlayScene& scene, RowCol hit) {
    PlayBoard& board = *scene.getBoard();
    if (!board.removeBubble(hit, RemoveQueue::Scored)) {
        scene.getShots().removeShootingBubble(*this);
        onDestory(scene);
    }
    // The torpedo may have removed itself just above, so only the local board is used here.
    board.dropUnrootBubble(true);
    return false;
}

void ItemYuLei::onDestory(PlayScene& scene) {
    if (PlayBoard* board = scene.getBoard()) {
        scene.getScore().updateComboCount(true);
        board->updateState();
    }
    remove();
}

}  // namespace hexwick
