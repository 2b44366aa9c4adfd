// A colour bubble under a shell, a cloud or ice. Its code names both the cover and the colour.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class CoveredBubble : public BubbleBase {
public:
    bool isCovered() const final { return attachItem != nullptr; }
    BubbleTypeCode getRealValue() const final;
    /// The cover stays as it is.
    BubbleTypeCode setNewValue(BubbleTypeCode color) final;
    /// It loses its cover on the way out.
    void onDrop(PlayScene& scene, DropDirection direction) final;

protected:
    CoveredBubble(BubbleTypeCode code, std::string_view cover);

    /// Takes the cover off for good, with its effect, if it is still on.
    void removeCover();
    virtual void onAttachRemoveAnimation() = 0;

    Handle<Sprite> attachItem;
};

}  // namespace hexwick
