/*
 * Keeps cover and colour in one type code, which getRealValue splits and setNewValue joins again
 * with a new colour.
 */
#include "app/bubbles/CoveredBubble.h"

namespace hexwick {

CoveredBubble::CoveredBubble(BubbleTypeCode code, std::string_view cover)
    : BubbleBase(code), attachItem(addCover(cover)) {}

BubbleTypeCode CoveredBubble::getRealValue() const {
    // Both value() calls rely on the type being a covered colour's code.
    return Level::valueIn(Level::getColorKind(getType()).value(), getType()).value();
}

BubbleTypeCode CoveredBubble::setNewValue(BubbleTypeCode color) {
    if (Level::isNormalBubble(color)) {
        setType(Level::coverWith(Level::getColorKind(getType()).value(), color));
        showColor(color);
    }
    return getValue();
}

void CoveredBubble::onDrop(PlayScene& scene, DropDirection direction) {
    removeCover();
    BubbleBase::onDrop(scene, direction);
}

void CoveredBubble::removeCover() {
    // The handle is empty once the cover has gone, so the effect plays just once.
    if (!attachItem) return;
    attachItem->remove();
    onAttachRemoveAnimation();
}

}  // namespace hexwick
