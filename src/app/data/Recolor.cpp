/*
 * Draws sets of distinct plain colours and repaints a layout with them. recolor chooses the way by
 * the record's randomType; any value but the two it tests leaves the layout as it came.
 */
#include "app/data/Recolor.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace hexwick {
namespace {

/// `newColor` is given each coloured cell's colour index.
Layout repaint(Layout layout, auto newColor) {
    for (BubbleTypeCode& code : layout) {
        if (const auto kind = Level::getColorKind(code))
            code = Level::coverWith(*kind, newColor(*Level::indexIn(*kind, code)));
    }
    return layout;
}

}  // namespace

std::vector<BubbleTypeCode> drawColors(int count, Random& random, std::vector<BubbleTypeCode> chosen) {
    std::vector<BubbleTypeCode> left(Level::NORMALBUBBLE.begin(), Level::NORMALBUBBLE.end());
    for (const BubbleTypeCode color : chosen) std::erase(left, color);
    // emplace_back returns the copy inside `chosen`, so erase never compares against an element of
    // the list it is shifting. Running out of colours ends the loop below `count`.
    while (std::ssize(chosen) < count && !left.empty())
        std::erase(left, chosen.emplace_back(random.pick(left)));
    return chosen;
}

Layout newColorTable(Layout layout, Random& random) {
    const std::vector<BubbleTypeCode> colors = drawColors(BUBBLE_TOTAL_TYPE, random);
    // Colour indices count from 1, so index 3 takes colors[2]. Cells that shared a colour still
    // share one.
    return repaint(layout, [&](int index) { return colors[index - 1]; });
}

Layout newRandomTable(Layout layout, int typeNumber, Random& random) {
    // At least one colour is drawn, so that pick has something to choose from.
    const std::vector<BubbleTypeCode> colors = drawColors(std::max(1, typeNumber), random);
    return repaint(layout, [&](int /*index*/) { return random.pick(colors); });
}

LevelDataTable recolor(LevelDataTable record, Random& random) {
    Layout& layout = record.gameBubbleTable;
    if (record.randomType == RandomType::Permuted) layout = newColorTable(layout, random);
    if (record.randomType == RandomType::Scattered)
        layout = newRandomTable(layout, record.bubbleTypeNum, random);
    return record;
}

}  // namespace hexwick
