/*
 * Fills in a new player's record, which is also the base that a saved game is read over.
 */
#include "app/data/GameData.h"

#include "app/data/InstructionData.h"
#include "app/data/StoreTypes.h"

namespace hexwick {

GameData::GameData(Platform platform)
    : PaymentType(platform == Platform::Android ? AndroidPaymentType::AndroidPay
                                                : WP8PaymentType::Microsoft) {
    const auto newEntry = [](Goods item) { return ItemEntry{.name = item}; };
    std::ranges::transform(PLAY_ITEMS, ItemData.begin(), newEntry);
    std::ranges::transform(BOOSTER_ITEMS, BoosterItemData.begin(), newEntry);

    int tableType = 0;
    // Every known key is entered as not shown, because the reader skips any key that isn't already
    // in the map.
    for (InstructionFlags& flags : InstructionUnlockData) {
        for (const auto key : InstructionData::getKeys(InstructionType{++tableType}))
            flags.emplace(key, false);
    }
}

}  // namespace hexwick
