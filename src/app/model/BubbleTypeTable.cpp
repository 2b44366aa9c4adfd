/*
 * Keeps the colours in a short list, in the order in which they came, and draws from it at random.
 */
#include "app/model/BubbleTypeTable.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace hexwick {

void BubbleTypeTable::add(BubbleTypeCode code) {
    // Once `maxType` colours are in, a further one is dropped without a word.
    if (getLength() < maxType && Level::isNormalBubble(code) && !check(code)) codes.push_back(code);
}

bool BubbleTypeTable::check(BubbleTypeCode code) const {
    return std::ranges::find(codes, code) != codes.end();
}

BubbleTypeCode BubbleTypeTable::draw(Random& random) const {
    return random.pick(codes);
}

BubbleTypeCode BubbleTypeTable::drawOtherThan(BubbleTypeCode current, Random& random) const {
    // Works on a copy, so the table itself keeps `current`.
    std::vector<BubbleTypeCode> others = codes;
    std::erase(others, current);
    return others.empty() ? current : random.pick(others);
}

}  // namespace hexwick
