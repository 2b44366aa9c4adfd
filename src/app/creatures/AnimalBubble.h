// An animal in its seaweed bubble, drawn once over all the cells that it covers. A child of the board's
// batch until it is freed, and of the scene while it flies to the top bar.
#pragma once

#include <string>

#include "app/data/Level.h"
#include "app/play/Footprint.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

class Grid;
class PlayScene;

class AnimalBubble final : public Node {
public:
    /// Places itself over the cells of `shape` from `first`.
    AnimalBubble(BubbleTypeCode kind, Footprint shape, RowCol first, const Grid& grid);

    const RowColTable& getAnimalTable() const { return animalTable; }

    /// The rescue. `onGone` is called when the animal has vanished into the top bar.
    void startRemoveAnimation(PlayScene& scene, Callback onGone);

private:
    void bubbleRemoveAnimation();
    Action removeAnimation() const;

    RowColTable animalTable;
    std::string framePrefix;
    std::string sizeName;
    Sprite& animal;
    Handle<Sprite> bubble;
    Handle<Sprite> guang;
};

}  // namespace hexwick
