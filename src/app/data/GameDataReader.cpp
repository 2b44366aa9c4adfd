// Reading the saved game from JSON. Every `read` leaves its target alone unless the value is of its kind.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/data/GameDataJson.h"
#include "app/data/JsonFields.h"
#include "app/data/StoreTypes.h"
#include "app/data/UnknownFields.h"
#include "engine/resources/Json.h"

namespace hexwick {
namespace {

using nlohmann::json;

/// Far beyond any real time or count, and far below where the arithmetic on them would overflow.
constexpr double LATEST_OS_TIME = 1e12;
constexpr Span TALLY{0, 1'000'000'000};

void read(const json& value, bool& flag) {
    if (value.is_boolean()) flag = value.get<bool>();
}

/// A number beyond its range stands for the nearest one within it: -20 coins are none.
std::optional<double> asNearest(const json& value, double least, double most) {
    return value.is_number() ? std::optional(std::clamp(value.get<double>(), least, most)) : std::nullopt;
}

/// A fraction is no count at all.
void read(const json& value, int& number, Span span = ANY_COUNT) {
    const bool isWhole = value.is_number() && value.get<double>() == std::floor(value.get<double>());
    if (isWhole) number = static_cast<int>(*asNearest(value, span.least, span.most));
}

void read(const json& value, double& number, double least, double most) {
    number = asNearest(value, least, most).value_or(number);
}

void read(const json& value, std::string& text) {
    text = asText(value).value_or(text);
}

void read(const json& object, ItemEntry& entry) {
    read(fieldOf(object, "unlock"), entry.unlock);
    read(fieldOf(object, "amount"), entry.amount);
}

void read(const json& object, LevelResult& result) {
    read(fieldOf(object, "score"), result.score);
    read(fieldOf(object, "star"), result.star, {0, 3});
    read(fieldOf(object, "bestStep"), result.bestStep);
    read(fieldOf(object, "averageStep"), result.averageStep, TALLY.least, TALLY.most);
    read(fieldOf(object, "passTime"), result.passTime);
    read(fieldOf(object, "tryTimes"), result.tryTimes);
    read(fieldOf(object, "winTimes"), result.winTimes, TALLY);
    read(fieldOf(object, "loseTimes"), result.loseTimes, TALLY);
    read(fieldOf(object, "abandonTimes"), result.abandonTimes, TALLY);
}

void read(const json& object, EndlessResult& result) {
    read(fieldOf(object, "level"), result.level);
    read(fieldOf(object, "score"), result.score);
    read(fieldOf(object, "rank"), result.rank, {1, ENDLESS_RANKS});
}

void read(const json& object, DiscountEntry& entry) {
    read(fieldOf(object, "Stage"), entry.Stage, {1, DISCOUNT_STAGES});
    const auto year = asWhole(fieldOf(object, "Year"));
    const auto month = asWhole(fieldOf(object, "Month"), {1, 12});
    const auto day = asWhole(fieldOf(object, "Day"), {1, 31});
    if (year && month && day) entry.date = Date{*year, *month, *day};
}

void read(const json& list, std::vector<UploadEntry>& queue) {
    if (!list.is_array()) return;
    for (const json& entry : list) {
        const auto data = asText(fieldOf(entry, "Data"));
        const auto url = asText(fieldOf(entry, "Url"));
        if (data && url) queue.push_back({*data, *url, asText(fieldOf(entry, "Key"))});
    }
}

/// The key of a numbered table's entry: such a table is a list, or an object where it has gaps.
void forEachKey(const json& table, auto take) {
    if (table.is_array()) {
        for (std::size_t i = 0; i < table.size(); ++i) take(std::to_string(i + 1), table[i]);
    } else if (table.is_object()) {
        for (const auto& entry : table.items()) take(entry.key(), entry.value());
    }
}

/// The number that a key of a numbered table stands for, however it is spelt: "01" is 1.
std::optional<int> asNumberKey(const std::string& key) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    return error == std::errc() && end == key.data() + key.size() ? std::optional(number) : std::nullopt;
}

void forEachNumber(const json& table, auto take) {
    forEachKey(table, [&](const std::string& key, const json& value) {
        if (const auto number = asNumberKey(key)) take(*number, value);
    });
}

void read(const json& table, std::set<int>& indexes) {
    forEachNumber(table, [&](int index, const json& value) {
        if (value == true) indexes.insert(index);
    });
}

void read(const json& table, InstructionFlags& flags) {
    forEachKey(table, [&](const std::string& key, const json& value) {
        if (flags.contains(key)) read(value, flags[key]);
    });
}

template <class Entry, std::size_t Size>
void read(const json& table, std::array<Entry, Size>& entries) {
    forEachNumber(table, [&](int number, const json& value) {
        if (Entry* entry = findRow(entries, number)) read(value, *entry);
    });
}

void readBalances(const json& root, GameData& record) {
    read(fieldOf(root, "Heart"), record.Heart, {0, HEART_MAX});
    read(fieldOf(root, "Coin"), record.Coin);
    read(fieldOf(root, "Diamond"), record.Diamond);
    // With every heart there, no refill period is running, whatever a save counted toward one.
    if (record.Heart < HEART_MAX)
        read(fieldOf(root, "HeartCountTime"), record.HeartCountTime, -TALLY.most, TALLY.most);
    // A time beyond any clock's is no time at all, and from 0 every heart has come back.
    record.OSTime =
        static_cast<std::int64_t>(asNumber(fieldOf(root, "OSTime"), 0, LATEST_OS_TIME).value_or(0));
    read(fieldOf(root, "ItemData"), record.ItemData);
    read(fieldOf(root, "BoosterItemData"), record.BoosterItemData);
    read(fieldOf(root, "DoublePurchaseTable"), record.DoublePurchaseTable);
    const json& discounts = fieldOf(root, "PurchaseDiscountTable");
    for (const Offer offer : OFFERS)
        read(fieldOf(discounts, OfferName[offer]), record.PurchaseDiscountTable[offer]);
}

void readProgress(const json& root, GameData& record) {
    read(fieldOf(root, "CurrentLevel"), record.CurrentLevel, {1, LEVEL_MAX + 1});
    read(fieldOf(root, "LevelData"), record.LevelData);
    read(fieldOf(root, "StoryUnlockData"), record.StoryUnlockData);
    read(fieldOf(root, "InstructionUnlockData"), record.InstructionUnlockData);
    read(fieldOf(root, "Message"), record.Message);
    read(fieldOf(root, "GameMessage"), record.GameMessage);
    const json& endless = fieldOf(root, "EndlessData");
    for (const auto mode : ENDLESS_MODES)
        read(fieldOf(endless, EndlessModeTable[mode].Mode), record.EndlessData[mode]);
}

/// A phone keeps a saved way to pay only where it can buy with it: an Android phone in its own store alone,
/// whatever a save from elsewhere names, and no phone with a way that a later version added.
bool canPayWith(std::string_view paymentType, Platform platform) {
    if (platform == Platform::Android) return paymentType == AndroidPaymentType::AndroidPay;
    return getStoreType(paymentType).has_value();
}

void readSettings(const json& root, GameData& record, Platform platform) {
    read(fieldOf(root, "Sound"), record.Sound);
    read(fieldOf(root, "Music"), record.Music);
    read(fieldOf(root, "Rate"), record.Rate);
    record.NoRate = record.Rate;  // Before there was a NoRate, whoever had rated was not asked again.
    read(fieldOf(root, "NoRate"), record.NoRate);
    read(fieldOf(root, "NoAds"), record.NoAds);
    const auto paymentType = asText(fieldOf(root, "PaymentType"));
    if (paymentType && canPayWith(*paymentType, platform)) record.PaymentType = *paymentType;
}

/// What this version writes of the record, with null for the fields that are wholly its own: the queue of
/// reports is written afresh, the legacy logs are dropped, and a ladder that has never moved has no date.
/// So is every key of the message tables that it reads as a number, lest a "01" be written back beside the
/// "1".
json ownFields(const GameData& record, const json& root) {
    json known = toKnownFields(record);
    known["WaitingUploadData"] = nullptr;
    for (const char* log : LEGACY_LOGS) known[log] = nullptr;
    for (json& entry : known["PurchaseDiscountTable"]) {
        for (const char* part : {"Year", "Month", "Day"}) entry.emplace(part, nullptr);
    }
    for (const char* table : {"Message", "GameMessage"}) {
        forEachKey(fieldOf(root, table), [&](const std::string& key, const json& /*value*/) {
            if (asNumberKey(key)) known[table].emplace(key, nullptr);
        });
    }
    return known;
}

}  // namespace

std::optional<GameData> fromJson(std::string_view text, Platform platform) {
    const auto root = parseJson(text);
    if (!root || !root->is_object()) return std::nullopt;

    GameData record(platform);
    readBalances(*root, record);
    readProgress(*root, record);
    readSettings(*root, record, platform);
    read(fieldOf(*root, "WaitingUploadData"), record.WaitingUploadData);
    std::erase_if(record.emptyLegacyLogs,
                  [&](const std::string& log) { return !root->contains(log) || !root->at(log).empty(); });
    const json unknown = findUnknownFields(*root, ownFields(record, *root));
    if (!unknown.is_null()) record.unknownFields = unknown.dump();
    return record;
}

}  // namespace hexwick
