// A bubble whose colour comes from the board and not from its code, with a picture over it. Until the board
// has given it one, it matches nothing.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class TintedBubble : public BubbleBase {
public:
    BubbleTypeCode getValue() const final { return value; }
    BubbleTypeCode setNewValue(BubbleTypeCode color) final;
    void initial(const BubbleTypeTable& colors) override;

protected:
    TintedBubble(BubbleTypeCode code, std::string_view cover)
        : BubbleBase(code), attachItem(addCover(cover)), value(code) {}

    Handle<Sprite> attachItem;
    BubbleTypeCode value;
};

}  // namespace hexwick
