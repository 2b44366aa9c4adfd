/*
 * Repaints the bubble for a plain colour code and ignores any other.
 */
#include "app/bubbles/BubbleNormal.h"

namespace hexwick {

BubbleTypeCode BubbleNormal::setNewValue(BubbleTypeCode color) {
    if (Level::isNormalBubble(color)) {
        setType(color);
        showColor(color);
    }
    return getValue();
}

}  // namespace hexwick
