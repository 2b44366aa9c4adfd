// A plain colour bubble, and any code that has no kind of its own.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class BubbleNormal final : public BubbleBase {
public:
    explicit BubbleNormal(BubbleTypeCode code) : BubbleBase(code) {}

    BubbleTypeCode setNewValue(BubbleTypeCode color) override;
};

}  // namespace hexwick
