// The shop's catalogue: what everything costs, and the gem packs that the phone's stores have reported.
// MyApp owns it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "app/data/GemPacks.h"
#include "app/data/Goods.h"
#include "app/data/Offer.h"

namespace hexwick {

/// `Count` of some goods, for `Price` coins or gems.
struct StoreRow {
    int Count;
    int Price;
    Goods Unit;
};

/// `Count` gems, for real money.
struct GemPack {
    int Count;
    std::string Price;
    std::string ProductId;
    std::string Title;
};

/// In pack order. A pack that the store didn't report leaves its place empty.
using GemPackList = std::array<std::optional<GemPack>, AmountTable.size()>;

struct StarReward {
    int Count;
    Goods Unit;
};

class MyStoreData {
public:
    explicit MyStoreData(Platform platform);

    /// The bundles of a play item or booster, or the packs of coins. Gems have none.
    std::span<const StoreRow> getItemTable(Goods key) const;

    /// An offer's one row, before any discount.
    std::span<const StoreRow> getItemTable(Offer key) const;

    std::span<const StoreRow> getCoinsTable() const { return getItemTable(Goods::COIN); }

    /// What that store reported or, while its first pack is unknown, the catalogue's own list.
    const GemPackList& getDiamondsTable(std::optional<StoreType> storeType = std::nullopt) const;

    /// For a level's first, second and third star.
    std::span<const StarReward> getRewardDataTable() const;

    /// Takes a product list from the native store. One that cannot be understood is logged and changes
    /// nothing.
    void updateStoreData(std::string_view text);

private:
    Platform platform;
    GemPackList otherPacks;
    std::map<StoreType, GemPackList> storePacks;
};

MyStoreData& myStoreData();

}  // namespace hexwick
