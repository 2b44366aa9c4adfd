/*
 * Builds each store's product ids in the order of the gem amounts, either from the amount itself
 * or from a fixed list.
 */
#include "app/data/GemPacks.h"

#include <fmt/core.h>

#include "BuildSettings.h"

namespace hexwick {
namespace {

// Matched to AmountTable by place, not by number: "1206" is 10 gems and "1209", the last, is 1236.
constexpr std::array ZarvoProdictIds{"1206", "1207", "1208", "1210", "1211",
                                     "1277", "1278", "1279", "1280", "1209"};

std::vector<std::string> idsByAmount(const std::string& before, const std::string& after) {
    std::vector<std::string> ids;
    ids.reserve(AmountTable.size());
    for (const int amount : AmountTable) ids.push_back(fmt::format("{}{}{}", before, amount, after));
    return ids;
}

}  // namespace

std::vector<std::string> getProductIds(Platform platform, StoreType storeType) {
    // Android decides alone, whatever storeType says.
    if (platform == Platform::Android)
        return idsByAmount(std::string(BuildSettings::PRODUCT_PREFIX) + ".gems.", "");
    if (storeType == WP8StoreType::MSIAP) return idsByAmount("bubble_", "_gems");
    if (storeType == WP8StoreType::ZarvoStore) return {ZarvoProdictIds.begin(), ZarvoProdictIds.end()};
    return {};
}

}  // namespace hexwick
