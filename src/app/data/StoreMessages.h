// The two messages that a phone's store sends, read from their JSON. Either may be anything at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/data/StoreData.h"

namespace hexwick {

struct ProductList {
    StoreType storeType;
    GemPackList packs;
};

struct GemPurchase {
    std::string pid = "NOPID";
    std::string price = "NOPRICE";  ///< As the store wrote it. Android's is empty.
    int amount = 0;
};

std::optional<ProductList> readProductList(std::string_view text, Platform platform);

/// Nothing unless it names a known pack (Android) or a positive whole amount (Windows Phone).
std::optional<GemPurchase> readPurchase(std::string_view text, Platform platform);

}  // namespace hexwick
