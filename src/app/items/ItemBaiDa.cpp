/*
 * Tries each plain colour in turn in the item's own cell and gathers the groups of all of them in
 * one table.
 */
#include "app/items/ItemBaiDa.h"

#include "app/play/PlayScene.h"

namespace hexwick {

RowColTable ItemBaiDa::onRemoveMethod(PlayScene& scene) {
    Grid& grid = scene.getBoard()->getGameBoard();
    const RowCol own = *getCell();
    RowColTable groups;
    for (const BubbleTypeCode color : Level::NORMALBUBBLE) {
        grid[own].value = color;
        grid.checkSameBubbleWithType(own, MIN_GROUP, groups, color);
    }
    // When no colour completes a group, the item has itself removed here, without a score.
    if (groups.isEmpty()) onRemove(scene, RemoveQueue::NoScore);
    return groups;
}

}  // namespace hexwick
