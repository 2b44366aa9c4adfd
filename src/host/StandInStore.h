// The messages of the stand-in store, in the JSON that each phone's real one sends. It stocks every gem pack.
#pragma once

#include <optional>
#include <string>

#include "app/data/Platform.h"
#include "app/data/StoreTypes.h"

namespace hexwick::StandInStore {

std::string listProducts(Platform platform, StoreType storeType);

/// Nothing for a product that the store doesn't sell.
std::optional<std::string> makeReceipt(Platform platform, StoreType storeType, const std::string& productId);

}  // namespace hexwick::StandInStore
