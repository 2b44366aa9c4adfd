/*
 * Draws a colour from the board's table and passes it through setNewValue, which stores and shows
 * plain colours and ignores other codes.
 */
#include "app/bubbles/TintedBubble.h"

#include "app/model/BubbleTypeTable.h"
#include "engine/Engine.h"

namespace hexwick {

BubbleTypeCode TintedBubble::setNewValue(BubbleTypeCode color) {
    if (Level::isNormalBubble(color)) showColor(value = color);
    return value;
}

void TintedBubble::initial(const BubbleTypeTable& colors) {
    setNewValue(colors.draw(engine().random()));
}

}  // namespace hexwick
