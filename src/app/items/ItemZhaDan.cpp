/*
 * Names the cells that the blast takes, and gives the bomb its own sound and explosion.
 */
#include "app/items/ItemZhaDan.h"

#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {

RowColTable ItemZhaDan::onRemoveMethod(PlayScene& scene) {
    RowColTable blast{*getCell()};
    // Empty neighbours are left out, and addTable passes over a cell already listed.
    blast.addTable(scene.getBoard()->getGameBoard().getAroundTableOne(*getCell(), Cells::Occupied));
    return blast;
}

void ItemZhaDan::onRemoveAnimation(PlayScene& scene, bool withScore) {
    playSound(AudioSoundName::itemZhaDanBaoZha);
    pop(scene, withScore, wait(0), "animation_baozha", 5);
}

}  // namespace hexwick
