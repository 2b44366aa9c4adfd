#include "app/bubbles/BubbleAnimal.h"

#include "app/play/PlayScene.h"

namespace hexwick {

BubbleAnimal::BubbleAnimal(BubbleTypeCode code) : BubbleBase(code) {
    setVisible(false);
}

// A blast never pops an animal: it lets all of it fall.
bool BubbleAnimal::onRemove(PlayScene& scene, RemoveQueue /*queue*/) {
    PlayBoard& board = *scene.getBoard();
    RowColTable cells = board.getAnimalCells(*getCell());
    cells.add(*getCell());
    for (const RowCol covered : cells) {
        if (board.getGameBoard()[covered].value == getValue()) board.addToMyDropTable(covered, DOWN);
    }
    return true;
}

void BubbleAnimal::onDrop(PlayScene& scene, DropDirection direction) {
    setVisible(true);
    scene.getBoard()->removeAnimal(*getCell());
    BubbleBase::onDrop(scene, direction);
}

}  // namespace hexwick
