/*
 * Stores the record as JSON enciphered with XXTEA, and blocks saving while an unreadable file is
 * in the way.
 */
#include "app/data/SaveFile.h"

#include "BuildSettings.h"
#include "app/data/GameDataJson.h"
#include "engine/storage/Xxtea.h"

namespace hexwick {

SaveFile::SaveFile(Storage& storage) : store(storage, NAME, BuildSettings::STORE_KEY) {}

std::optional<GameData> SaveFile::load(Platform platform) {
    if (!store.exists()) return std::nullopt;

    const auto data = store.load();
    const auto text = data ? xxteaDecrypt(*data, BuildSettings::SAVE_KEY) : std::nullopt;
    auto record = text ? fromJson(*text, platform) : std::nullopt;
    // Failing to read, decipher or parse all end here.
    isUnreadableInPlace = !record;
    clearTheWay();
    return record;
}

bool SaveFile::save(const GameData& record) {
    return clearTheWay() && store.save(xxteaEncrypt(toJson(record), BuildSettings::SAVE_KEY));
}

bool SaveFile::clearTheWay() {
    // Both load and save come through here, so a setAside that failed is tried again at the next
    // save.
    if (isUnreadableInPlace && (!store.exists() || store.setAside())) isUnreadableInPlace = false;
    return !isUnreadableInPlace;
}

}  // namespace hexwick
