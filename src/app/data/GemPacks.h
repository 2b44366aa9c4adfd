// The gem packs that real money buys, and the ids that each store knows them by.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/Platform.h"
#include "app/data/StoreTypes.h"

namespace hexwick {

/// The shop offers the plain packs. After them come the same packs with twice the gems.
inline constexpr std::size_t PLAIN_PACKS = 5;
inline constexpr std::array AmountTable{10, 27, 55, 285, 618, 20, 54, 110, 570, 1236};
inline constexpr std::array<std::string_view, PLAIN_PACKS> PACK_PRICES{"$1.99", "$4.99", "$9.99", "$49.99",
                                                                       "$99.99"};

/// In the order of AmountTable; none for a store that sells no gems.
std::vector<std::string> getProductIds(Platform platform, StoreType storeType);

}  // namespace hexwick
