/*
 * Writes the store's product lists and receipts as JSON text, with keys that depend on the
 * platform. A product's index in getProductIds() ties it to its amount and price, so lists and
 * receipts agree as long as both use that order.
 */
#include "host/StandInStore.h"

#include <nlohmann/json.hpp>

#include "app/data/GemPacks.h"

namespace hexwick::StandInStore {
namespace {

using nlohmann::json;

json describe(Platform platform, const std::string& id, std::size_t place) {
    const std::string title = std::to_string(AmountTable[place]) + " Gems";
    if (platform == Platform::WP8)
        return {{"ProductId", id}, {"Name", title}, {"Amount", AmountTable[place]}};
    // Prices repeat after PLAIN_PACKS products, while amounts are looked up by the full index.
    return {{"productId", id}, {"title", title}, {"price", PACK_PRICES[place % PLAIN_PACKS]}};
}

}  // namespace

std::string listProducts(Platform platform, StoreType storeType) {
    // Starting from an array makes an empty stock come out as [] and not null. The size before
    // each push is the new product's index.
    json products = json::array();
    for (const std::string& id : getProductIds(platform, storeType))
        products.push_back(describe(platform, id, products.size()));
    return (platform == Platform::WP8 ? json{{"storeType", storeType}, {"data", products}} : products).dump();
}

std::optional<std::string> makeReceipt(Platform platform, StoreType storeType, const std::string& productId) {
    const auto ids = getProductIds(platform, storeType);
    const auto place = static_cast<std::size_t>(std::ranges::find(ids, productId) - ids.begin());
    // A failed search yields the end, whose distance from the start equals the size.
    if (place == ids.size()) return std::nullopt;
    if (platform == Platform::Android) return json{{"pid", productId}}.dump();
    return json{{"PackageId", productId},
                {"FormattedPrice", PACK_PRICES[place % PLAIN_PACKS]},
                {"Amount", AmountTable[place]}}
        .dump();
}

}  // namespace hexwick::StandInStore
