// The way to the saved game. Changes are made in memory, and reach the file with the next `save`. What is
// handed out by reference is live, and stays where it is for the whole run. MyApp owns it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/data/GameData.h"
#include "app/data/InstructionData.h"
#include "app/data/PlayedLevel.h"
#include "app/data/SaveFile.h"

namespace hexwick {

using ItemName = std::variant<Goods, OfferAtStage>;

struct ItemUseRecord {
    ItemName name;
    PlayedLevel level;
};

struct ItemPurchaseRecord {
    ItemName name;
    PlayedLevel level;
    int count;
    Goods myType;  ///< The currency that was paid.
    int price;
};

/// What is left out stays as it is.
struct LevelResultChange {
    int level;
    std::optional<int> score;
    std::optional<int> star;
    std::optional<int> bestStep;
    std::optional<double> averageStep;
    std::optional<std::string> passTime;
    std::optional<int> winTimes;
    std::optional<int> loseTimes;
    std::optional<int> abandonTimes;
};

class PlayerData {
public:
    /// Hears of uses and purchases as they happen; the saved game keeps no log of them.
    class Listener {
    public:
        virtual void onItemUse(const ItemUseRecord& use) = 0;
        virtual void onItemPurchase(const ItemPurchaseRecord& purchase) = 0;

    protected:
        ~Listener() = default;
    };

    /// Loads the saved game and writes it back up to date, or begins a new one without writing anything.
    PlayerData(Storage& storage, Platform platform, Listener& listener);

    void save();
    const GameData& getGameData() const { return record; }

    // Hearts. See HeartClock for how they come back.
    int getHeart() const { return record.Heart; }
    void addHeart(int num);
    double getHeartCountTime() const { return record.HeartCountTime; }
    void setHeartCountTime(double time);
    std::int64_t getOSTime() const { return record.OSTime; }
    void setOSTime(std::int64_t osTime) { record.OSTime = osTime; }

    // Goods of every kind. No amount ever goes below zero or overflows.
    int getAmount(Goods goods) const;
    void addGoods(Goods goods, int num);

    /// Takes `price` of the goods if the player has that many, and else nothing.
    [[nodiscard]] bool spend(Goods goods, int price);

    int getCoin() const { return record.Coin; }
    void addCoin(int num);
    int getDiamond() const { return record.Diamond; }
    void addDiamond(int num);

    /// Of a play item or a booster.
    const ItemEntry& getItem(Goods item) const;

    // By a goods' `Index`, which counts from 1. Any other number changes nothing.
    void addItemByIndex(int i, int num);
    void setItemUnlockByIndex(int i, bool unlock);
    void addBoosterItemByIndex(int i, int num);
    void setBoosterItemUnlockByIndex(int i, bool unlock);

    // Progress.
    int getCurrentLevel() const { return record.CurrentLevel; }
    void setCurrentLevel(int level) { record.CurrentLevel = level; }

    /// Null for a number that is no level.
    const LevelResult* getLevelData(int i) const { return findRow(record.LevelData, i); }
    void setLevelData(const LevelResultChange& params);

    const EndlessResult& getEndlessDataByKey(EndlessMode key) const { return record.EndlessData[key]; }
    void setEndlessDataByKey(EndlessMode key, const EndlessResult& result) {
        record.EndlessData[key] = result;
    }

    // What has been shown.
    bool getStoryUnlockData(int k) const;
    void setStoryUnlockData(int k, bool value);
    bool getInstructionUnlockData(InstructionType tableType, std::string_view key) const;
    void setInstructionUnlockData(InstructionType tableType, std::string_view key, bool value);
    bool getMessage(int index) const { return record.Message.contains(index); }
    void setMessage(int index) { record.Message.insert(index); }
    void setGameMessage(int index) { record.GameMessage.insert(index); }

    // The shop.
    const DiscountEntry& getPurchaseDiscountTable(Offer index) const {
        return record.PurchaseDiscountTable[index];
    }
    void setPurchaseDiscountTable(Offer index, const DiscountEntry& entry) {
        record.PurchaseDiscountTable[index] = entry;
    }

    void setDoublePurchase(int key, bool enable);

    void addUseItemData(const ItemUseRecord& params) { listener.onItemUse(params); }
    void addPurchaseItemData(const ItemPurchaseRecord& params) { listener.onItemPurchase(params); }

    // Settings.
    bool getSound() const { return record.Sound; }
    void setSound(bool sound) { record.Sound = sound; }
    bool getMusic() const { return record.Music; }
    void setMusic(bool music) { record.Music = music; }
    bool getRate() const { return record.Rate; }
    void setRate(bool rate) { record.Rate = rate; }
    bool getNoRate() const { return record.NoRate; }
    void setNoRate(bool rate) { record.NoRate = rate; }
    bool getNoAds() const { return record.NoAds; }
    const std::string& getPaymentType() const { return record.PaymentType; }
    void setPaymentType(std::string_view paymentType) { record.PaymentType = paymentType; }

    /// The reports that are waiting to be sent again, oldest first.
    std::vector<UploadEntry>& getWaitingUploadData() { return record.WaitingUploadData; }

private:
    SaveFile file;
    GameData record;
    Listener& listener;
};

PlayerData& playerData();

}  // namespace hexwick
