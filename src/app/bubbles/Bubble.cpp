/*
 * Maps a type code to the class that plays it and hands the new piece to the caller, who owns it.
 * Four tests on the code come first, a switch then picks out the single special codes, and the
 * rest become BubbleNormal, so the result is never null.
 */
#include "app/bubbles/Bubble.h"

#include "app/bubbles/BubbleAddTime.h"
#include "app/bubbles/BubbleAnimal.h"
#include "app/bubbles/BubbleBoss.h"
#include "app/bubbles/BubbleCaiSe.h"
#include "app/bubbles/BubbleDianCi.h"
#include "app/bubbles/BubbleDu.h"
#include "app/bubbles/BubbleDuo.h"
#include "app/bubbles/BubbleHard.h"
#include "app/bubbles/BubbleHeTun.h"
#include "app/bubbles/BubbleIce.h"
#include "app/bubbles/BubbleMuBan.h"
#include "app/bubbles/BubbleNormal.h"
#include "app/bubbles/BubblePearl.h"
#include "app/bubbles/BubbleWuZei.h"
#include "app/bubbles/BubbleXuanWo.h"
#include "app/bubbles/BubbleYun.h"

namespace hexwick {

std::unique_ptr<Piece> Bubble::make(BubbleTypeCode code) {
    if (Level::isAnimalBubble(code)) return std::make_unique<BubbleAnimal>(code);
    if (Level::isHardBubble(code)) return std::make_unique<BubbleHard>(code);
    if (Level::isYunBubble(code)) return std::make_unique<BubbleYun>(code);
    if (Level::isIceBubble(code)) return std::make_unique<BubbleIce>(code);
    // A code reaches the switch only after all four tests have refused it, so a case for a code
    // that one of them accepts would never run. A new special kind needs its case here and its
    // picture in getBodyFrame of BubbleBase.cpp.
    switch (code) {
        case Level::BUBBLE_SPE_DU: return std::make_unique<BubbleDu>(code);
        case Level::BUBBLE_SPE_CAISE: return std::make_unique<BubbleCaiSe>(code);
        case Level::BUBBLE_SPE_DIANCI: return std::make_unique<BubbleDianCi>(code);
        case Level::BUBBLE_SPE_MUBAN: return std::make_unique<BubbleMuBan>(code);
        case Level::BUBBLE_SPE_XUANWO: return std::make_unique<BubbleXuanWo>(code);
        case Level::BUBBLE_SPE_HETUN: return std::make_unique<BubbleHeTun>(code);
        case Level::BUBBLE_SPE_WUZEI: return std::make_unique<BubbleWuZei>(code);
        case Level::BUBBLE_SPE_ADDTIME: return std::make_unique<BubbleAddTime>(code);
        case Level::BUBBLE_SPE_PEARL: return std::make_unique<BubblePearl>(code);
        case Level::BUBBLE_SPE_DUO: return std::make_unique<BubbleDuo>(code);
        case Level::BUBBLE_SPE_BOSS: return std::make_unique<BubbleBoss>(code);
        default: return std::make_unique<BubbleNormal>(code);
    }
}

}  // namespace hexwick
