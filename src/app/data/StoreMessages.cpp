/*
 * Turns store messages into product lists and purchases. Each public function parses the text,
 * then hands it to the reader for its platform, and a message that fails a reader's checks gives
 * nothing. Both product readers share matchProducts, which puts the packs in the order of the
 * known ids, whatever order the store used.
 */
#include "app/data/StoreMessages.h"

#include <functional>

#include "app/data/JsonFields.h"
#include "engine/resources/Json.h"

namespace hexwick {
namespace {

using nlohmann::json;
using PackReader = std::function<std::optional<GemPack>(const json& product, std::size_t place)>;

constexpr Span POSITIVE{1, std::numeric_limits<int>::max()};

/// Each place gets the first product that carries its id.
GemPackList matchProducts(const json& products, const std::vector<std::string>& ids, const char* idField,
                          const PackReader& readPack) {
    // `ids` may hold at most as many entries as a GemPackList has places.
    GemPackList packs;
    for (std::size_t place = 0; place < ids.size(); ++place) {
        const auto product = std::find_if(products.begin(), products.end(), [&](const json& candidate) {
            // A candidate without a readable id gives an empty optional, which equals no id and is
            // passed over.
            return asText(fieldOf(candidate, idField)) == ids[place];
        });
        if (product != products.end()) packs[place] = readPack(*product, place);
        // The readers leave ProductId unset, so it is filled in here, and only where a pack was
        // read.
        if (packs[place]) packs[place]->ProductId = ids[place];
    }
    return packs;
}

std::optional<ProductList> readWP8Products(const json& message) {
    const auto number = asWhole(fieldOf(message, "storeType"));
    const json& products = fieldOf(message, "data");
    // storeType is needed because the ids to match depend on it. A single bad product, by
    // contrast, only leaves its own place empty.
    if (!number || !products.is_array()) return std::nullopt;

    const StoreType storeType{*number};
    const auto readPack = [&](const json& product, std::size_t place) -> std::optional<GemPack> {
        const auto amount = asWhole(fieldOf(product, "Amount"), POSITIVE);
        if (!amount) return std::nullopt;
        // The amount comes from the message but the price from PACK_PRICES, wrapped round by
        // place. ZarvoStore's titles are its own, or empty if missing; for other stores an Amount
        // of 50 gives "50 " and the word for gems.
        return GemPack{.Count = *amount,
                       .Price = std::string(PACK_PRICES[place % PLAIN_PACKS]),
                       .Title = storeType == WP8StoreType::ZarvoStore
                                    ? asText(fieldOf(product, "Name")).value_or("")
                                    : std::to_string(*amount) + " " + _i18n("Gems")};
    };
    return ProductList{
        storeType, matchProducts(products, getProductIds(Platform::WP8, storeType), "ProductId", readPack)};
}

std::optional<GemPack> readAndroidPack(const json& product, std::size_t place) {
    const auto price = asText(fieldOf(product, "price"));
    if (!price) return std::nullopt;
    // The message is not asked for an amount here. The place of the matched id decides it, so the
    // ids and AmountTable must keep the same order.
    return GemPack{.Count = AmountTable[place],
                   .Price = *price,
                   .Title = asText(fieldOf(product, "title")).value_or("")};
}

std::vector<std::string> getAndroidIds() {
    return getProductIds(Platform::Android, AndroidStoreType::AndroidStore);
}

std::optional<ProductList> readAndroidProducts(const json& products) {
    // Android's message is the bare array, while Windows Phone wraps its array in an object.
    if (!products.is_array()) return std::nullopt;
    return ProductList{AndroidStoreType::AndroidStore,
                       matchProducts(products, getAndroidIds(), "productId", readAndroidPack)};
}

/// The gems are paid for, so they are credited even if the store left out what is only reported.
std::optional<GemPurchase> readWP8Purchase(const json& message) {
    const auto amount = asWhole(fieldOf(message, "Amount"), POSITIVE);
    if (!amount) return std::nullopt;
    // pid and price start with their placeholder defaults, and value_or keeps these when the
    // message lacks the field.
    GemPurchase purchase{.amount = *amount};
    purchase.pid = asText(fieldOf(message, "PackageId")).value_or(purchase.pid);
    purchase.price = asText(fieldOf(message, "FormattedPrice")).value_or(purchase.price);
    return purchase;
}

std::optional<GemPurchase> readAndroidPurchase(const json& message) {
    const auto pid = asText(fieldOf(message, "pid"));
    const auto ids = getAndroidIds();
    for (std::size_t place = 0; place < ids.size(); ++place) {
        // The amount is looked up by the id's place, as in readAndroidPack, so an unknown pid
        // credits nothing.
        if (ids[place] == pid) return GemPurchase{.pid = *pid, .price = "", .amount = AmountTable[place]};
    }
    return std::nullopt;
}

}  // namespace

std::optional<ProductList> readProductList(std::string_view text, Platform platform) {
    const auto message = parseJson(text);
    if (!message || platform == Platform::Generic) return std::nullopt;
    return platform == Platform::WP8 ? readWP8Products(*message) : readAndroidProducts(*message);
}

std::optional<GemPurchase> readPurchase(std::string_view text, Platform platform) {
    const auto message = parseJson(text);
    if (!message || platform == Platform::Generic) return std::nullopt;
    return platform == Platform::WP8 ? readWP8Purchase(*message) : readAndroidPurchase(*message);
}

}  // namespace hexwick
