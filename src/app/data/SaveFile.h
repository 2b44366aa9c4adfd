// The file that the saved game lives in, enciphered. PlayerData owns it.
#pragma once

#include <optional>

#include "app/data/GameData.h"
#include "engine/storage/PersistentStore.h"

namespace hexwick {

class SaveFile {
public:
    static constexpr const char* NAME = "bubble_game_data.qzv";

    explicit SaveFile(Storage& storage);

    /// Nothing when there is no file, or one that cannot be read. That one is set aside, never overwritten.
    std::optional<GameData> load(Platform platform);

    /// A failure is logged, and leaves the old file whole.
    bool save(const GameData& record);

private:
    bool clearTheWay();

    PersistentStore store;
    bool isUnreadableInPlace = false;
};

}  // namespace hexwick
