/*
 * Changes one in-memory record through small setters. Amounts pass through addWithin, which clamps
 * them, and numbered tables through findRow, so a number without a row is ignored. getAmount,
 * addGoods and spend look up the goods in GoodsType and forward to the coin, diamond or item
 * methods. The file is touched only by the constructor and by save.
 */
#include "app/data/PlayerData.h"

#include <limits>

#include "engine/Engine.h"

namespace hexwick {
namespace {

/// A wall clock that is set back makes the count negative. This keeps it within reach of an int.
constexpr double LONGEST_HEART_COUNT = 1e9;

void addWithin(int& amount, int num, int most = std::numeric_limits<int>::max()) {
    // The sum is taken in 64 bits, so it cannot overflow before the clamp: the largest int plus 1
    // stays the largest int, and 3 plus -5 gives 0.
    amount = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} + num, 0, most));
}

template <class T>
void replace(T& stored, const std::optional<T>& given) {
    if (given) stored = *given;
}

// Takes a const or a mutable record, so the getter and the setter share it. A type outside the
// table lands on its first or last row.
auto& flagsOf(auto& record, InstructionType tableType) {
    return nearestRow(record.InstructionUnlockData, static_cast<int>(tableType));
}

}  // namespace

PlayerData::PlayerData(Storage& storage, Platform platform, Listener& listener)
    : file(storage), record(platform), listener(listener) {
    // The record already holds a new game at this point, and stays so when nothing could be
    // loaded.
    if (auto loaded = file.load(platform)) {
        record = std::move(*loaded);
        save();
    }
}

void PlayerData::save() {
    file.save(record);
}

void PlayerData::addHeart(int num) {
    addWithin(record.Heart, num, HEART_MAX);
    // A full set of hearts has nothing to count towards, so the count is dropped even if the
    // hearts were full before the call.
    if (record.Heart == HEART_MAX) record.HeartCountTime = 0;
}

void PlayerData::setHeartCountTime(double time) {
    record.HeartCountTime = std::clamp(time, -LONGEST_HEART_COUNT, LONGEST_HEART_COUNT);
}

int PlayerData::getAmount(Goods goods) const {
    if (GoodsType[goods].Kind != GoodsKind::Currency) return getItem(goods).amount;
    return goods == Goods::COIN ? getCoin() : getDiamond();
}

void PlayerData::addGoods(Goods goods, int num) {
    const GoodsRow& row = GoodsType[goods];
    switch (row.Kind) {
        case GoodsKind::Currency: return goods == Goods::COIN ? addCoin(num) : addDiamond(num);
        case GoodsKind::PlayItem: return addItemByIndex(row.Index, num);
        case GoodsKind::BoosterItem: return addBoosterItemByIndex(row.Index, num);
    }
}

bool PlayerData::spend(Goods goods, int price) {
    // A negative price would turn into a gift below, so it is refused. A price of 0 succeeds.
    // Since the amount is checked first, the clamp at zero never cuts a payment short.
    if (price < 0 || getAmount(goods) < price) return false;
    addGoods(goods, -price);
    return true;
}

void PlayerData::addCoin(int num) {
    addWithin(record.Coin, num);
}

void PlayerData::addDiamond(int num) {
    addWithin(record.Diamond, num);
}

const ItemEntry& PlayerData::getItem(Goods item) const {
    const GoodsRow& row = GoodsType[item];
    // An index without a row makes `at` throw here, whereas the ByIndex methods ignore it.
    const auto place = static_cast<std::size_t>(row.Index - 1);
    return row.Kind == GoodsKind::PlayItem ? record.ItemData.at(place) : record.BoosterItemData.at(place);
}

void PlayerData::addItemByIndex(int i, int num) {
    if (ItemEntry* entry = findRow(record.ItemData, i)) addWithin(entry->amount, num);
}

void PlayerData::setItemUnlockByIndex(int i, bool unlock) {
    if (ItemEntry* entry = findRow(record.ItemData, i)) entry->unlock = unlock;
}

void PlayerData::addBoosterItemByIndex(int i, int num) {
    if (ItemEntry* entry = findRow(record.BoosterItemData, i)) addWithin(entry->amount, num);
}

void PlayerData::setBoosterItemUnlockByIndex(int i, bool unlock) {
    if (ItemEntry* entry = findRow(record.BoosterItemData, i)) entry->unlock = unlock;
}

void PlayerData::setLevelData(const LevelResultChange& params) {
    LevelResult* result = findRow(record.LevelData, params.level);
    if (!result) return;
    replace(result->score, params.score);
    replace(result->star, params.star);
    replace(result->bestStep, params.bestStep);
    replace(result->averageStep, params.averageStep);
    // This must run before the counts below are replaced, as it uses the stored ones: 2 losses and
    // 1 abandoned try make this pass the 4th try. Sending the same passTime again leaves tryTimes
    // alone.
    if (params.passTime && *params.passTime != result->passTime) {
        result->passTime = *params.passTime;
        result->tryTimes = 1 + result->loseTimes + result->abandonTimes;
    }
    replace(result->winTimes, params.winTimes);
    replace(result->loseTimes, params.loseTimes);
    replace(result->abandonTimes, params.abandonTimes);
}

bool PlayerData::getStoryUnlockData(int k) const {
    const bool* flag = findRow(record.StoryUnlockData, k);
    return flag && *flag;
}

void PlayerData::setStoryUnlockData(int k, bool value) {
    if (bool* flag = findRow(record.StoryUnlockData, k)) *flag = value;
}

bool PlayerData::getInstructionUnlockData(InstructionType tableType, std::string_view key) const {
    const InstructionFlags& flags = flagsOf(record, tableType);
    const auto flag = flags.find(key);
    return flag != flags.end() && flag->second;
}

void PlayerData::setInstructionUnlockData(InstructionType tableType, std::string_view key, bool value) {
    // Creates the flag if the key is new, while the getter only searches and reads a missing key
    // as false.
    flagsOf(record, tableType)[std::string(key)] = value;
}

void PlayerData::setDoublePurchase(int key, bool enable) {
    if (bool* flag = findRow(record.DoublePurchaseTable, key)) *flag = enable;
}

PlayerData& playerData() {
    return engine().service<PlayerData>();
}

}  // namespace hexwick
