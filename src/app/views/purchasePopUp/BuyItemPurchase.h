// A row of the shop card: a pack of coins for gems, or a pack of gems for real money.
#pragma once

#include "app/views/purchasePopUp/BuyItem.h"

namespace hexwick {

/// How far apart the rows stand: close together under the payment chooser.
enum class RowInterval { SMALL, BIG };

struct PackRow {
    int location;  ///< From 1, the smallest pack at the top.
    RowInterval interval;
    Callback purchaseItem;
};

class BuyItemPurchase final : public BuyItem {
public:
    BuyItemPurchase(const PackRow& row, const StoreRow& coins);
    /// `price` is the store's own text.
    BuyItemPurchase(const PackRow& row, int gems, const std::string& price);

private:
    BuyItemPurchase(const PackRow& row, std::string_view picture, const std::string& count, double countX);
};

}  // namespace hexwick
