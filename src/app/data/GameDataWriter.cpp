// Writing the saved game as JSON. GameDataReader.cpp reads it back.
#include <nlohmann/json.hpp>

#include "app/data/GameDataJson.h"
#include "app/data/UnknownFields.h"

namespace hexwick {
namespace {

using nlohmann::json;

// Only unlock and amount are read back; index and name are written, but the reader tells an entry
// by its place.
json write(const ItemEntry& entry) {
    const GoodsRow& goods = GoodsType[entry.name];
    return {{"index", goods.Index}, {"name", goods.Name}, {"unlock", entry.unlock}, {"amount", entry.amount}};
}

json write(const LevelResult& result) {
    json object;
    object["score"] = result.score;
    object["star"] = result.star;
    object["bestStep"] = result.bestStep;
    object["averageStep"] = result.averageStep;
    // A level that was never won has the number 0 here, not an empty string.
    object["passTime"] = result.passTime.empty() ? json(0) : json(result.passTime);
    object["tryTimes"] = result.tryTimes;
    object["winTimes"] = result.winTimes;
    object["loseTimes"] = result.loseTimes;
    object["abandonTimes"] = result.abandonTimes;
    return object;
}

json write(const EndlessResult& result) {
    return {{"level", result.level}, {"score", result.score}, {"rank", result.rank}};
}

json write(const DiscountEntry& entry) {
    // The date goes in whole or not at all, as the reader takes one only if all three parts are
    // there.
    if (!entry.date) return {{"Stage", entry.Stage}};
    return {{"Stage", entry.Stage},
            {"Year", entry.date->year},
            {"Month", entry.date->month},
            {"Day", entry.date->day}};
}

json write(const UploadEntry& entry) {
    json object{{"Data", entry.Data}, {"Url", entry.Url}};
    if (entry.Key) object["Key"] = *entry.Key;
    return object;
}

// The set {3, 7} becomes {"3": true, "7": true}. Starting from an object keeps an empty set as {}
// instead of null.
json write(const std::set<int>& indexes) {
    json object = json::object();
    for (const int index : indexes) object[std::to_string(index)] = true;
    return object;
}

// The reader matches items, boosters and levels by their place, counted from 1, so the order must
// stay. An empty queue comes out as [], not null.
json writeList(const auto& entries) {
    json list = json::array();
    for (const auto& entry : entries) list.push_back(write(entry));
    return list;
}

/// The goals' flags are numbered, so they make a list; the others are keyed by words.
json writeInstructions(const GameData& record) {
    // This makes a list of five tables keyed by word; the first is then replaced by its bare
    // flags, in the map's key order.
    json tables = record.InstructionUnlockData;
    tables.front() = json::array();
    for (const auto& [key, isShown] : record.InstructionUnlockData.front()) tables.front().push_back(isShown);
    return tables;
}

void writeSimpleFields(const GameData& record, json& root) {
    root["Heart"] = record.Heart;
    root["Coin"] = record.Coin;
    root["Diamond"] = record.Diamond;
    root["CurrentLevel"] = record.CurrentLevel;
    root["HeartCountTime"] = record.HeartCountTime;
    root["OSTime"] = record.OSTime;
    root["Sound"] = record.Sound;
    root["Music"] = record.Music;
    root["Rate"] = record.Rate;
    root["NoRate"] = record.NoRate;
    root["NoAds"] = record.NoAds;
    root["PaymentType"] = record.PaymentType;
    root["StoryUnlockData"] = record.StoryUnlockData;
    root["DoublePurchaseTable"] = record.DoublePurchaseTable;
}

void writeTables(const GameData& record, json& root) {
    root["ItemData"] = writeList(record.ItemData);
    root["BoosterItemData"] = writeList(record.BoosterItemData);
    root["LevelData"] = writeList(record.LevelData);
    root["WaitingUploadData"] = writeList(record.WaitingUploadData);
    root["InstructionUnlockData"] = writeInstructions(record);
    root["Message"] = write(record.Message);
    root["GameMessage"] = write(record.GameMessage);
    for (const auto mode : ENDLESS_MODES)
        root["EndlessData"][EndlessModeTable[mode].Mode] = write(record.EndlessData[mode]);
    for (const auto offer : OFFERS)
        root["PurchaseDiscountTable"][OfferName[offer]] = write(record.PurchaseDiscountTable[offer]);
    // A log is in this set only if the file had it empty or the record is new.
    for (const std::string& log : record.emptyLegacyLogs) root[log] = json::array();
}

}  // namespace

// The reader also uses this to tell which fields of a file are known, so a field that is read but
// not written here would be taken for a later version's.
json toKnownFields(const GameData& record) {
    json root;
    writeSimpleFields(record, root);
    writeTables(record, root);
    return root;
}

std::string toJson(const GameData& record) {
    json root = toKnownFields(record);
    // With exceptions off, text that doesn't parse, such as that of a record with nothing unknown,
    // gives a discarded value instead of throwing.
    putBackUnknownFields(root, json::parse(record.unknownFields, nullptr, /*allow_exceptions=*/false));
    // A stray byte in a queued report must not cost the player the save.
    return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace hexwick
