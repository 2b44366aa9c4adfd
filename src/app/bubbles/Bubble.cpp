#include "app/bubbles/Bubble.h"

#include "app/bubbles/BubbleAnimal.h"
#include "app/bubbles/BubbleBoss.h"
#include "app/bubbles/BubbleDuo.h"
#include "app/bubbles/BubbleNormal.h"

namespace hexwick {

std::unique_ptr<Piece> Bubble::make(BubbleTypeCode code) {
    if (Level::isAnimalBubble(code)) return std::make_unique<BubbleAnimal>(code);
    switch (code) {
        case Level::BUBBLE_SPE_DUO: return std::make_unique<BubbleDuo>(code);
        case Level::BUBBLE_SPE_BOSS: return std::make_unique<BubbleBoss>(code);
        default: return std::make_unique<BubbleNormal>(code);
    }
}

}  // namespace hexwick
