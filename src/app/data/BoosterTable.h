// The boosters that the player takes into a level. A start card fills it in and the play scene reads it.
#pragma once

#include <bitset>
#include <initializer_list>

#include "app/data/Goods.h"

namespace hexwick {

class BoosterTable {
public:
    BoosterTable() = default;
    BoosterTable(std::initializer_list<Goods> boosters) {
        for (const Goods booster : boosters) setUse(booster, true);
    }

    bool isUsed(Goods booster) const { return used[static_cast<std::size_t>(booster)]; }
    bool isAnyUsed() const { return used.any(); }
    void setUse(Goods booster, bool use) { used[static_cast<std::size_t>(booster)] = use; }

    bool operator==(const BoosterTable&) const = default;

private:
    std::bitset<GoodsType.rows.size()> used;
};

}  // namespace hexwick
