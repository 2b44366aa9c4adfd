// Draws the colours of new shots, never the same four times in a row. Owned by the launcher.
#pragma once

#include "app/model/BubbleTypeTable.h"

namespace hexwick {

class ColorDealer {
public:
    /// `colors` must hold one. The only colour of a set is dealt as often as asked, and not counted.
    BubbleTypeCode deal(const BubbleTypeTable& colors, Random& random) {
        if (colors.getLength() == 1) return colors[0];
        const BubbleTypeCode color =
            runLength < MAX_SAME_COLOR ? colors.draw(random) : colors.drawOtherThan(last, random);
        runLength = color == last ? runLength + 1 : 1;
        return last = color;
    }

private:
    static constexpr int MAX_SAME_COLOR = 3;

    BubbleTypeCode last = Level::BUBBLE_NULL;
    int runLength = 0;
};

}  // namespace hexwick
