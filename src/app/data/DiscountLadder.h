// The daily discount ladder of the three offers: a day's first purchase costs a third of the full price, the
// second two thirds, and every later one all of it. Pure rules over an offer's saved entry.
#pragma once

#include <optional>

#include "app/data/GameData.h"

namespace hexwick::DiscountLadder {

/// Back at the first stage on a later day than the entry's. A clock that was set back changes nothing.
constexpr DiscountEntry open(const DiscountEntry& entry, Date today) {
    return !entry.date || today > *entry.date ? DiscountEntry{1, today} : entry;
}

constexpr DiscountEntry afterPurchase(const DiscountEntry& entry, Date today) {
    return entry.Stage < DISCOUNT_STAGES ? DiscountEntry{entry.Stage + 1, today} : entry;
}

/// The per cent that the badge boasts of, if anything is taken off.
constexpr std::optional<int> getDiscount(int stage) {
    if (stage == 1) return 66;
    if (stage == 2) return 33;
    return std::nullopt;
}

constexpr int getPrice(OfferAtStage sale, int fullPrice) {
    if (sale.stage == 1) return fullPrice / 3;
    if (sale.stage == 2) return (2 * fullPrice + (sale.offer == Offer::HEART ? 2 : 0)) / 3;
    return fullPrice;
}

}  // namespace hexwick::DiscountLadder
