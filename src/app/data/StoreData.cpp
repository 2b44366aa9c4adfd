/*
 * Keeps fixed price tables beside the gem packs that stores report at run time. updateStoreData
 * files each understood list under its store type, and getDiamondsTable chooses between such a
 * list and the built-in one made by the constructor.
 */
#include "app/data/StoreData.h"

#include "app/data/StoreMessages.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace hexwick {
namespace {

using enum Goods;

// Rows are set by key, so their order here is free, and goods that are not named keep an empty
// list. A sixth bundle in one list would not compile, because ShortList's checked append would
// throw during constant evaluation.
constexpr EnumTable<Goods, ShortList<StoreRow, 5>, GoodsType.rows.size()> makeCatalogue() {
    EnumTable<Goods, ShortList<StoreRow, 5>, GoodsType.rows.size()> rows;
    rows[COIN] = {{1000, 10, DIAMOND},
                  {3000, 28, DIAMOND},
                  {10000, 95, DIAMOND},
                  {30000, 279, DIAMOND},
                  {50000, 449, DIAMOND}};
    // Larger bundles cost less apiece: three for 600 coins, against 660 for three singles.
    rows[BAIDA] = {{1, 220, COIN}, {3, 600, COIN}, {5, 8, DIAMOND}};
    rows[ZHADAN] = {{1, 250, COIN}, {3, 700, COIN}, {5, 10, DIAMOND}};
    rows[YULEI] = {{1, 450, COIN}, {3, 1300, COIN}, {5, 20, DIAMOND}};
    rows[TONGSE] = {{1, 550, COIN}, {3, 1500, COIN}, {5, 23, DIAMOND}};
    rows[DIANCI] = {{1, 600, COIN}, {3, 1600, COIN}, {5, 25, DIAMOND}};
    rows[MIAOZHUNXIAN] = {{1, 180, COIN}, {3, 500, COIN}, {5, 6, DIAMOND}};
    rows[SANQIU] = {{1, 220, COIN}, {3, 600, COIN}, {5, 8, DIAMOND}};
    rows[JIAWU] = {{1, 5, DIAMOND}, {3, 14, DIAMOND}, {5, 20, DIAMOND}};
    rows[JINZHANGYU] = {{1, 220, COIN}, {3, 600, COIN}, {5, 8, DIAMOND}};
    rows[DUNZHANGYU] = {{1, 250, COIN}, {3, 700, COIN}, {5, 10, DIAMOND}};
    rows[XINGYUNZHANGYU] = {{1, 250, COIN}, {3, 700, COIN}, {5, 10, DIAMOND}};
    return rows;
}

constexpr auto StoreData = makeCatalogue();
constexpr std::array HEART_ROWS{StoreRow{5, 6, DIAMOND}};
constexpr std::array SAVEME_ROWS{StoreRow{1, 8, DIAMOND}};
constexpr std::array<StarReward, 3> RewardData{{{20, COIN}, {30, COIN}, {60, COIN}}};

/// No store knows this id, so the catalogue's own packs cannot be bought.
constexpr const char* UNLISTED_PRODUCT_ID = "ooxx";

// Places from PLAIN_PACKS on wrap round to the counts and prices of the plain packs, and differ
// from them only in the X2 of their title.
GemPack makeOtherPack(std::size_t place) {
    const int count = AmountTable[place % PLAIN_PACKS];
    return {.Count = count,
            .Price = std::string(PACK_PRICES[place % PLAIN_PACKS]),
            .ProductId = UNLISTED_PRODUCT_ID,
            .Title = std::to_string(count) + (place < PLAIN_PACKS ? " " : " X2") + _i18n("Gems")};
}

}  // namespace

MyStoreData::MyStoreData(Platform platform) : platform(platform) {
    for (std::size_t place = 0; place < otherPacks.size(); ++place) otherPacks[place] = makeOtherPack(place);
}

std::span<const StoreRow> MyStoreData::getItemTable(Goods key) const {
    return StoreData[key];
}

std::span<const StoreRow> MyStoreData::getItemTable(Offer key) const {
    return key == Offer::HEART ? HEART_ROWS : SAVEME_ROWS;
}

const GemPackList& MyStoreData::getDiamondsTable(std::optional<StoreType> storeType) const {
    // The end iterator stands both for no store asked for and for a store that has not reported.
    const auto reported = storeType ? storePacks.find(*storeType) : storePacks.end();
    return reported != storePacks.end() && reported->second.front() ? reported->second : otherPacks;
}

std::span<const StarReward> MyStoreData::getRewardDataTable() const {
    return RewardData;
}

void MyStoreData::updateStoreData(std::string_view text) {
    // Without this return, a generic device would log every message as not understood, since
    // readProductList gives nothing for it.
    if (platform == Platform::Generic) return;
    if (auto list = readProductList(text, platform)) {
        // The new list replaces the store's former one whole, so a pack that is missing from it
        // becomes empty.
        storePacks[list->storeType] = std::move(list->packs);
    } else {
        logLine("the store sent a product list that cannot be understood");
    }
}

MyStoreData& myStoreData() {
    return engine().service<MyStoreData>();
}

}  // namespace hexwick
