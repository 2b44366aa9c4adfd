// The saved game, as plain data. PlayerData holds the one record of a run; the fields are named as in the
// file.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/data/EndlessMode.h"
#include "app/data/GlobalData.h"
#include "app/data/Offer.h"
#include "app/data/Platform.h"
#include "config.h"
#include "engine/core/Clock.h"

namespace hexwick {

/// The stock of one play item or booster.
struct ItemEntry {
    Goods name{};
    bool unlock = false;
    int amount = 2;

    bool operator==(const ItemEntry&) const = default;
};

struct LevelResult {
    int score = 0;
    int star = 0;
    int bestStep = 999;  ///< The fewest shots of a win.
    double averageStep = 0;
    std::string passTime;  ///< When it was first won; empty until then.
    int tryTimes = 0;      ///< Up to and including the first win.
    int winTimes = 0;
    int loseTimes = 0;
    int abandonTimes = 0;

    bool operator==(const LevelResult&) const = default;
};

struct EndlessResult {
    int level = 0;
    int score = 0;
    int rank = 1;

    bool operator==(const EndlessResult&) const = default;
};

struct DiscountEntry {
    int Stage = 1;
    std::optional<Date> date;  ///< The local day on which the ladder last moved.

    bool operator==(const DiscountEntry&) const = default;
};

/// A report that failed, kept to be sent again.
struct UploadEntry {
    std::string Data;
    std::string Url;
    std::optional<std::string> Key;

    bool operator==(const UploadEntry&) const = default;
};

/// The logs that early versions kept.
inline constexpr std::array LEGACY_LOGS{"ItemPurchaseData", "ItemUseData"};

/// Which of one table's cards or tutorials have been shown.
using InstructionFlags = std::map<std::string, bool, std::less<>>;

struct GameData {
    /// A new player's record.
    explicit GameData(Platform platform);

    int Heart = HEART_MAX;
    int Coin = 1000;
    int Diamond = 0;
    int CurrentLevel = 1;       ///< The highest that is open: one past the last when that is won.
    double HeartCountTime = 0;  ///< Seconds gathered toward the next heart.
    std::int64_t OSTime = 0;    ///< When, by the wall clock, that gathering began.
    bool Sound = true;
    bool Music = true;
    bool Rate = false;    ///< The reward for rating the game has been paid.
    bool NoRate = false;  ///< Never ask for a rating again.
    bool NoAds = false;
    std::string PaymentType;
    std::array<ItemEntry, PLAY_ITEMS.size()> ItemData;
    std::array<ItemEntry, BOOSTER_ITEMS.size()> BoosterItemData;
    std::array<LevelResult, LEVEL_MAX> LevelData;
    std::array<bool, StoryLevelTable.size()> StoryUnlockData{};
    std::array<InstructionFlags, 5> InstructionUnlockData;  ///< In the order of InstructionType.
    std::vector<UploadEntry> WaitingUploadData;
    EnumTable<EndlessMode, EndlessResult, ENDLESS_MODES.size()> EndlessData;
    std::set<int> Message;      ///< The compensation gifts that have been given.
    std::set<int> GameMessage;  ///< The news that has been shown.
    std::array<bool, 5> DoublePurchaseTable{};
    EnumTable<Offer, DiscountEntry, OFFERS.size()> PurchaseDiscountTable;

    /// A legacy log stays in the file only as long as it is empty.
    std::set<std::string> emptyLegacyLogs{LEGACY_LOGS.begin(), LEGACY_LOGS.end()};
    /// What a later version saved and this one doesn't know, as JSON to be written back; empty for nothing.
    std::string unknownFields;

    bool operator==(const GameData&) const = default;
};

}  // namespace hexwick
