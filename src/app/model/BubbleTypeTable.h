// An ordered set of plain colours: those that a board started with, or those still on it.
#pragma once

#include <vector>

#include "app/data/Level.h"

namespace hexwick {

class Random;

class BubbleTypeTable {
public:
    using value_type = BubbleTypeCode;
    using const_iterator = std::vector<BubbleTypeCode>::const_iterator;

    explicit BubbleTypeTable(int maxType = BUBBLE_TOTAL_TYPE) : maxType(maxType) {}

    /// Takes a plain colour that it doesn't hold yet, while there is room; ignores anything else.
    void add(BubbleTypeCode code);
    bool check(BubbleTypeCode code) const;
    void clean() { codes.clear(); }

    /// One of its colours with equal chances. It must hold one.
    BubbleTypeCode draw(Random& random) const;

    /// One of its colours other than `current`, with equal chances; `current` when it holds no other.
    BubbleTypeCode drawOtherThan(BubbleTypeCode current, Random& random) const;

    int getLength() const { return static_cast<int>(codes.size()); }
    bool isEmpty() const { return codes.empty(); }

    /// From 0, as in any list.
    BubbleTypeCode operator[](int position) const { return codes.at(static_cast<std::size_t>(position)); }
    const_iterator begin() const { return codes.begin(); }
    const_iterator end() const { return codes.end(); }

private:
    int maxType;
    std::vector<BubbleTypeCode> codes;
};

}  // namespace hexwick
