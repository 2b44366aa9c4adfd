/*
 * Follows the saved record from its JSON text through encryption and storage and back, and checks
 * the player data that works on it. Some tests call fromJson and toJson alone, others put an
 * encrypted text into a MemoryStorage and start a TestGame on it, which loads the record as the
 * real game would. Fields are compared by whole-record equality, so a change to a field that a
 * test does not mention also makes it fail. The last tests work through playerData and check its
 * bounds.
 */
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "app/data/GameDataJson.h"
#include "engine/storage/Xxtea.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Pair;

// The text is encrypted with the given key and then stored through PersistentStore with its own
// key. Passing another key therefore spoils the inner layer alone, while the outer one still
// opens.
MemoryStorage storageHolding(std::string_view text, std::string_view key = BuildSettings::SAVE_KEY) {
    MemoryStorage storage;
    EXPECT_TRUE(
        PersistentStore(storage, SaveFile::NAME, BuildSettings::STORE_KEY).save(xxteaEncrypt(text, key)));
    return storage;
}

// Skips encryption and storage. value() throws if the text gives no record at all, so this suits
// texts whose JSON as a whole is readable.
GameData load(std::string_view text) {
    return fromJson(text, Platform::Generic).value();
}

/// A record in which every field differs from a new player's.
GameData playedRecord() {
    // Made for Android but loaded for Generic in ComesBackWhole, so a value that the constructor
    // derives from the platform has to come out of the file.
    GameData record(Platform::Android);
    record.Heart = 2;
    record.Coin = 12'345;
    record.Diamond = 67;
    // One past the last level is still a valid value here. The range test below lowers 162 to the
    // same number.
    record.CurrentLevel = LEVEL_MAX + 1;
    record.HeartCountTime = -12.5;
    // Too large for 32 bits, so a narrower type on the way through the file would show.
    record.OSTime = 5'000'000'000;
    record.Sound = record.Music = false;
    record.Rate = record.NoAds = true;
    record.ItemData[4] = {Goods::DIANCI, true, 9};
    record.BoosterItemData[0] = {Goods::MIAOZHUNXIAN, true, 0};
    record.LevelData[159] = {9000, 3, 12, 14.25, "Thu Jan  1 12:00:00 2026", 4, 5, 2, 1};
    record.StoryUnlockData[5] = record.DoublePurchaseTable[2] = true;
    record.InstructionUnlockData[0]["3"] = record.InstructionUnlockData[4]["FANTAN"] = true;
    // The first entry has text outside ASCII and all three members, the second leaves its key out.
    record.WaitingUploadData = {{"a=1", "http://localhost/a", "userid"},
                                {"b=\xe4\xb8\xad", "http://localhost/b"}};
    record.EndlessData[EndlessMode::DUORUSH] = {.level = 7, .score = 800, .rank = 6};
    record.Message = {2, 5};
    record.GameMessage = {1};
    record.PurchaseDiscountTable[Offer::HEART] = {3, Date{2026, 12, 31}};
    return record;
}

TEST(SavedGame, ANewOneIsWrittenOnlyByTheFirstSave) {
    TestGame game;
    // Starting with no saved game must not create one, so the count stays at 0 until save is
    // called.
    EXPECT_EQ(game.getStorage().getWriteCount(), 0);
    playerData().save();
    EXPECT_EQ(game.readSavedGame(), GameData(Platform::Generic));
    // The stored bytes must not show a field name in plain text.
    EXPECT_THAT(game.getStorage().read(SaveFile::NAME), testing::Not(testing::HasSubstr("Coin")));
}

// These names, counts and defaults are what existing saves are read by. A renamed or dropped entry
// would lose players' data, so a change here has to be matched by the loading of older records.
TEST(SavedGame, KeepsItsFileFormat) {
    const json file = json::parse(toJson(GameData(Platform::Generic)));
    EXPECT_EQ(file.size(), 25u);
    EXPECT_EQ(file["PaymentType"], "payment_microsoft");
    // The stored index counts from 1 while the array counts from 0, so entry 1 carries index 2.
    EXPECT_EQ(file["ItemData"][1], R"({"index":2,"name":"ZHADAN","unlock":false,"amount":2})"_json);
    EXPECT_EQ(file["LevelData"][159], R"({"score":0,"star":0,"bestStep":999,"averageStep":0,"passTime":0,
                                          "tryTimes":0,"winTimes":0,"loseTimes":0,"abandonTimes":0})"_json);
    EXPECT_EQ(file["EndlessData"]["TIMERUSH"], R"({"level":0,"score":0,"rank":1})"_json);
    // An offer without a date writes its Stage alone, with no Year, Month or Day.
    EXPECT_EQ(file["PurchaseDiscountTable"]["SAVEMEENDLESS"], R"({"Stage":1})"_json);
    EXPECT_THAT(file["InstructionUnlockData"].get<std::vector<json>>(),
                ElementsAre(testing::SizeIs(5), testing::SizeIs(5), testing::SizeIs(12), testing::SizeIs(6),
                            testing::SizeIs(14)));
    EXPECT_EQ(file["InstructionUnlockData"][2]["HEYUN"], false);
}

TEST(SavedGame, ComesBackWhole) {
    MemoryStorage storage;
    ASSERT_TRUE(SaveFile(storage).save(playedRecord()));
    EXPECT_EQ(SaveFile(storage).load(Platform::Generic), playedRecord());
}

TEST(SavedGame, AnOldOneIsBroughtUpToDateAndWrittenBack) {
    json old =
        R"({"Coin":7,"Rate":true,"ItemUseData":[{"name":"BAIDA"}],"ItemPurchaseData":[],"StoryUnlockData":[true],
                   "PurchaseDiscountTable":{"SAVEME":{"Stage":2,"Year":2015,"Month":3,"Day":1}}})"_json;
    // A hundred levels, fewer than the current table holds. Loading must fill up the rest with
    // default rows.
    old["LevelData"] = std::vector(100, json{{"score", 50}});
    TestGame game({.storage = storageHolding(old.dump())});

    GameData expected(Platform::Generic);
    expected.Coin = 7;
    expected.Rate = expected.NoRate = expected.StoryUnlockData[0] = true;
    // Just the log that was an empty array is remembered. ItemUseData had an entry and is dropped,
    // which is why it is not listed here.
    expected.emptyLegacyLogs = {"ItemPurchaseData"};
    expected.PurchaseDiscountTable[Offer::SAVEME] = {2, Date{2015, 3, 1}};
    for (int i = 0; i < 100; ++i) expected.LevelData.at(i).score = 50;
    EXPECT_EQ(playerData().getGameData(), expected);
    // One write is storageHolding's own, which came along with the storage. The other is the
    // updated record being written back without a call to save.
    EXPECT_EQ(game.getStorage().getWriteCount(), 2);
    EXPECT_EQ(game.readSavedGame(), expected);
}

// Each case puts one bad field beside a good Diamond, and the result must equal the record loaded
// from the Diamond alone. Wrong types, fractions in whole-number fields, level keys outside the
// table and a date with no month or day all count as bad. Loading goes on after them rather than
// giving up the whole record.
TEST(SavedGame, ABadFieldTakesItsDefaultAndTheRestIsKept) {
    const GameData expected = load(R"({"Diamond":30})");
    for (const std::string field :
         {R"("Coin":"many")", R"("Coin":2.5)", R"("Heart":-0.5)", R"("OSTime":1e300)", R"("Sound":0)",
          R"("PaymentType":[])", R"("ItemData":7)",
          R"("ItemData":[null,{"amount":"x","name":"X","index":99}])", R"("LevelData":[{"star":"3"},3])",
          R"("LevelData":{"0":{"score":1},"161":{"score":1},"1x":{"score":1}})",
          R"("InstructionUnlockData":[[],1,"x"])", R"("EndlessData":{"BOSSRUSH":{"rank":1.5}})",
          R"("PurchaseDiscountTable":{"HEART":{"Stage":null,"Year":1}})",
          R"("WaitingUploadData":[{"Data":1,"Url":"x"},null])", R"("Message":[null,false])"}) {
        EXPECT_EQ(load("{\"Diamond\":30," + field + "}"), expected) << field;
    }
}

// A number of the right kind but outside its range is moved to the nearest bound, unlike the bad
// fields above, which fall back to defaults. For example, Heart -1 becomes 0 here, while Heart
// -0.5 is no whole number and takes the default.
TEST(SavedGame, ANumberOutOfRangeTakesTheNearestValidOne) {
    const struct {
        std::string field;
        void (*expect)(GameData& record);
    } cases[] = {
        {R"("Coin":-20)", [](GameData& record) { record.Coin = 0; }},
        {R"("Coin":1e99)", [](GameData& record) { record.Coin = std::numeric_limits<int>::max(); }},
        {R"("Diamond":-7)", [](GameData& record) { record.Diamond = 0; }},
        {R"("Heart":-1)", [](GameData& record) { record.Heart = 0; }},
        {R"("Heart":6)", [](GameData& record) { record.Heart = HEART_MAX; }},
        {R"("Heart":7,"HeartCountTime":900)", [](GameData& record) { record.Heart = HEART_MAX; }},
        {R"("CurrentLevel":0)", [](GameData& record) { record.CurrentLevel = 1; }},
        {R"("CurrentLevel":162)", [](GameData& record) { record.CurrentLevel = LEVEL_MAX + 1; }},
        {R"("Heart":2,"HeartCountTime":-1e300)",
         [](GameData& record) {
             // Heart is set below its maximum here so that the time counts. In the case with Heart
             // 7, the expected record changes Heart alone, so HeartCountTime must equal a new
             // record's.
             record.Heart = 2;
             record.HeartCountTime = -1e9;
         }},
        {R"("ItemData":[null,{"amount":-4}])", [](GameData& record) { record.ItemData[1].amount = 0; }},
        {R"("LevelData":[{"star":4,"winTimes":-1}])", [](GameData& record) { record.LevelData[0].star = 3; }},
        {R"("EndlessData":{"BOSSRUSH":{"rank":13}})",
         [](GameData& record) { record.EndlessData[EndlessMode::BOSSRUSH].rank = ENDLESS_RANKS; }},
        {R"("PurchaseDiscountTable":{"HEART":{"Stage":4,"Year":1}})",
         [](GameData& record) { record.PurchaseDiscountTable[Offer::HEART].Stage = DISCOUNT_STAGES; }},
    };
    for (const auto& [field, expect] : cases) {
        // The expected record starts from a load, not from the constructor, so whatever loading
        // itself sets is the same on both sides.
        GameData expected = load(R"({"Music":false})");
        expect(expected);
        EXPECT_EQ(load("{\"Music\":false," + field + "}"), expected) << field;
    }
}

// Unknown data is planted at each depth: a whole top-level entry, a key in a known group, an
// unknown mode, an extra member of a known mode and surplus entries at the end of an array. All of
// it must survive a load and a save, so that going back to the later version loses nothing.
TEST(SavedGame, WhatALaterVersionSavedIsWrittenBackAsItWas) {
    const json later = R"({"Coin":7,"Gloves":{"pairs":[1,2]},"InstructionUnlockData":[[],{},{"SNAIL":true}],
        "EndlessData":{"NIGHTRUSH":{"level":3},"TIMERUSH":{"level":2,"medal":"gold"}},
        "StoryUnlockData":[true,false,false,false,false,false,false,true]})"_json;
    GameData record = load(later.dump());
    EXPECT_EQ(record.Coin, 7);
    EXPECT_EQ(record.EndlessData[EndlessMode::TIMERUSH].level, 2);
    record.Coin = 8;
    // Changing a known entry shows that new values and kept ones are merged: the second story flag
    // turns true while the eighth, unknown here, stays true.
    record.StoryUnlockData[1] = true;

    json written = json::parse(toJson(record));
    EXPECT_EQ(written["Coin"], 8);
    EXPECT_EQ(written["Gloves"], later["Gloves"]);
    EXPECT_EQ(written["InstructionUnlockData"][2]["SNAIL"], true);
    EXPECT_EQ(written["InstructionUnlockData"][2]["HEYUN"], false);
    EXPECT_EQ(written["EndlessData"]["NIGHTRUSH"], later["EndlessData"]["NIGHTRUSH"]);
    EXPECT_EQ(written["EndlessData"]["TIMERUSH"], R"({"level":2,"score":0,"rank":1,"medal":"gold"})"_json);
    EXPECT_EQ(written["StoryUnlockData"], json::parse("[true,true,false,false,false,false,false,true]"));
    // Writing and loading again gives an equal record, so the kept parts settle after one round.
    EXPECT_EQ(load(written.dump()), record);
}

// The counterpart of the test above: a known field with a bad or outdated value must not be
// mistaken for unknown data. Otherwise the bad value would be written back over the corrected one.
TEST(SavedGame, WhatThisVersionOwnsIsNotKeptAsUnknown) {
    const json old = R"({"Coin":"many","ItemUseData":[{"name":"BAIDA"}],"ItemPurchaseData":[],
        "WaitingUploadData":[{"Data":1,"Url":"x"},{"Data":"a","Url":"b","Key":5}],
        "PurchaseDiscountTable":{"HEART":{"Stage":2,"Year":2015}},
        "Message":{"01":true,"2":true,"007":false}})"_json;
    json written = json::parse(toJson(load(old.dump())));
    EXPECT_EQ(written["Coin"], 1000);
    EXPECT_FALSE(written.contains("ItemUseData"));
    EXPECT_EQ(written["ItemPurchaseData"], json::array());
    // The entry with a number as Data is dropped whole, whereas the other one loses just its
    // unusable Key.
    EXPECT_EQ(written["WaitingUploadData"], R"([{"Data":"a","Url":"b"}])"_json);
    EXPECT_EQ(written["PurchaseDiscountTable"]["HEART"], R"({"Stage":2})"_json);
    // The keys are read as numbers and written in plain form, so 01 becomes 1, and 007 is gone
    // because its value was false.
    EXPECT_EQ(written["Message"], R"({"1":true,"2":true})"_json);
    EXPECT_EQ(written.size(), 24u);
}

TEST(SavedGame, AnUnreadableOneIsSetAsideAndNeverOverwritten) {
    MemoryStorage garbled;
    garbled.write(SaveFile::NAME, "garbled");
    // Four ways to be unreadable: bytes that PersistentStore did not write, a wrong inner key,
    // JSON that is cut off, and valid JSON that is not an object. The loop copies each storage
    // because its body writes to it.
    for (MemoryStorage storage : {garbled, storageHolding("{}", "another key"), storageHolding("{\"Coin\":"),
                                  storageHolding("[1]")}) {
        const std::string name = SaveFile::NAME;
        const std::string damaged = storage.read(name);
        // The first backup name is already taken, so the damaged save has to go to number 2 and
        // leave this one as it is.
        storage.write(name + ".unreadable-1", "earlier");

        TestGame game({.storage = storage});
        EXPECT_EQ(playerData().getGameData(), GameData(Platform::Generic));
        playerData().save();
        EXPECT_THAT(game.getStorage().getFiles(),
                    ElementsAre(Pair(name, testing::Ne(damaged)), Pair(name + ".unreadable-1", "earlier"),
                                Pair(name + ".unreadable-2", damaged)));
    }
}

TEST(SavedGame, OneThatCouldNotBeSetAsideAtFirstIsStillKept) {
    MemoryStorage storage;
    storage.write(SaveFile::NAME, "garbled");
    // Moving the unreadable save away fails while the storage is read-only. The later save has to
    // try again before it writes, or it would replace the one copy of the old data.
    storage.setReadOnly(true);
    TestGame game({.storage = storage});
    game.getStorage().setReadOnly(false);
    playerData().save();
    EXPECT_THAT(game.getStorage().getFiles(), ElementsAre(testing::_, Pair(testing::_, "garbled")));
}

TEST(PlayerData, CreditsAndSpendsEveryKindOfGoodsWithinBounds) {
    TestGame game;
    const ItemEntry& bombs = playerData().getItem(Goods::ZHADAN);
    for (const Goods goods : {Goods::COIN, Goods::DIAMOND, Goods::ZHADAN, Goods::SANQIU}) {
        const int before = playerData().getAmount(goods);
        // With before + 3 in hand, spending before + 4 is refused and takes nothing, so spending
        // before + 2 leaves 1. Adding the largest int to that 1 stops at the largest int instead
        // of overflowing, and adding the smallest int then stops at 0.
        playerData().addGoods(goods, 3);
        EXPECT_FALSE(playerData().spend(goods, before + 4));
        EXPECT_TRUE(playerData().spend(goods, before + 2));
        EXPECT_EQ(playerData().getAmount(goods), 1);
        playerData().addGoods(goods, std::numeric_limits<int>::max());
        EXPECT_EQ(playerData().getAmount(goods), std::numeric_limits<int>::max());
        playerData().addGoods(goods, std::numeric_limits<int>::min());
        EXPECT_EQ(playerData().getAmount(goods), 0);
    }
    // The reference was taken before the changes and still shows the current amount, so code may
    // hold on to an item entry.
    EXPECT_EQ(bombs.amount, 0);
}

TEST(PlayerData, CountsTheTriesUpToTheFirstWin) {
    TestGame game;
    const LevelResult& result = *playerData().getLevelData(7);
    // Without a passTime this is no win, so tryTimes stays 0.
    playerData().setLevelData({.level = 7, .loseTimes = 2, .abandonTimes = 1});
    EXPECT_EQ(result.tryTimes, 0);
    // The first win counts the stored 2 losses and 1 abandoned try plus itself, which makes 4. The
    // 5 losses passed in the same call are stored but not counted. The second win below leaves
    // both tryTimes and the score alone.
    playerData().setLevelData({.level = 7, .score = 10, .passTime = "today", .loseTimes = 5});
    playerData().setLevelData({.level = 7, .passTime = "today"});
    EXPECT_EQ(
        result,
        (LevelResult{.score = 10, .passTime = "today", .tryTimes = 4, .loseTimes = 5, .abandonTimes = 1}));
}

TEST(PlayerData, IgnoresNumbersThatNameNothing) {
    TestGame game;
    // Levels, items, boosters, stories and packs are numbered from 1, so 0 lies outside each table
    // just as -1 does. These calls must change nothing, not even a neighbouring row.
    for (const int number : {-1, 0, LEVEL_MAX + 1}) {
        playerData().setLevelData({.level = number, .score = 1});
        playerData().addItemByIndex(number, 1);
        playerData().setBoosterItemUnlockByIndex(number, true);
        playerData().setStoryUnlockData(number, true);
        playerData().setDoublePurchase(number, true);
        EXPECT_EQ(playerData().getLevelData(number), nullptr);
    }
    EXPECT_EQ(playerData().getGameData(), GameData(Platform::Generic));
}

}  // namespace
}  // namespace hexwick
