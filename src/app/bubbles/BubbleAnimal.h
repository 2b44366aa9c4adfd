// One of the unseen cells under an animal. The animal is free as soon as any of them falls.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class BubbleAnimal final : public BubbleBase {
public:
    explicit BubbleAnimal(BubbleTypeCode code);

    bool onRemove(PlayScene& scene, RemoveQueue queue) override;
    void onDrop(PlayScene& scene, DropDirection direction) override;
};

}  // namespace hexwick
