// The marked-down packs that a player who is stuck on a level may be offered.
#pragma once

#include <array>

#include "app/data/Goods.h"

namespace hexwick {

/// Prices are in gems.
struct DiscountRow {
    Goods Item;
    int Count;
    int PrePrice;
    int Price;
    int Discount;
};

namespace DiscountData {

constexpr std::array<DiscountRow, 6> getNoobHelpDiscountTable() {
    return {{{Goods::MIAOZHUNXIAN, 5, 10, 3, 66},
             {Goods::SANQIU, 5, 8, 2, 66},
             {Goods::JIAWU, 3, 12, 4, 66},
             {Goods::ZHADAN, 5, 10, 3, 66},
             {Goods::BAIDA, 5, 8, 2, 66},
             {Goods::YULEI, 3, 12, 4, 66}}};
}

}  // namespace DiscountData
}  // namespace hexwick
