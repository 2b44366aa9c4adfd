// The phones' stores and the rest of their native side.
#include "BuildSettings.h"
#include "app/data/StoreData.h"
#include "app/string/CustomLabel.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

using testing::ElementsAre;

std::string androidId(int gems) {
    return std::string(BuildSettings::PRODUCT_PREFIX) + ".gems." + std::to_string(gems);
}

std::string androidProduct(int gems, const std::string& price) {
    return R"({"productId":")" + androidId(gems) + R"(","title":"Pack","price":")" + price + "\"}";
}

// Positions count from 1 and must lie inside the table, because the result of findRow is
// dereferenced at once. A row inside the table may still hold no pack, which gives none.
std::string describePack(std::optional<StoreType> store, int position) {
    const auto& pack = *findRow(myStoreData().getDiamondsTable(store), position);
    return pack ? pack->ProductId + "|" + pack->Title + "|" + std::to_string(pack->Count) + "|" + pack->Price
                : "none";
}

TEST(Store, WindowsPhoneListsBothStoresAStepAfterStartUp) {
    // Start-up only sends the requests. The store's answers come with the next step, so the first
    // check still sees the default row with its ooxx id.
    TestGame game({.run = true, .platform = Platform::WP8});
    EXPECT_THAT(std::vector(game.getHostCalls().begin(), game.getHostCalls().begin() + 2),
                ElementsAre("loadProducts 3", "loadProducts 1"));
    EXPECT_EQ(describePack(WP8StoreType::MSIAP, 4), "ooxx|285 Gems|285|$49.99");
    game.step();
    EXPECT_EQ(describePack(WP8StoreType::MSIAP, 4), "bubble_285_gems|285 Gems|285|$49.99");
    EXPECT_EQ(describePack(WP8StoreType::ZarvoStore, 10), "1209|1236 Gems|1236|$99.99");
    // Without a store the default table is used, and the answers have not changed it. Position 6
    // is the first of the doubled packs.
    EXPECT_EQ(describePack(std::nullopt, 6), "ooxx|10 X2Gems|10|$1.99");

    // A new list replaces the whole earlier one, so position 2 is empty afterwards. The answer
    // names no price, and the row still has one from the game itself.
    game.getStoreCallbacks().updateStoreData(
        R"({"storeType":1,"data":[{"ProductId":"1206","Name":"Pouch","Amount":11}]})");
    EXPECT_EQ(describePack(WP8StoreType::ZarvoStore, 1), "1206|Pouch|11|$1.99");
    EXPECT_EQ(describePack(WP8StoreType::ZarvoStore, 2), "none");
}

TEST(Store, TheMakersStoreKnowsEachPackByItsOwnId) {
    TestGame game({.platform = Platform::WP8});
    // The order here is the order of the positions, with the five plain packs first and the five
    // doubled ones after them. 1209 is therefore the tenth.
    const std::array ids{"1206", "1207", "1208", "1210", "1211", "1277", "1278", "1279", "1280", "1209"};
    std::string products;
    // The test compares before it decreases, so place runs from 9 to 0 and the unsigned value does
    // not wrap inside the body.
    for (std::size_t place = ids.size(); place-- > 0;) {  // The store may list them in any order.
        products += std::string(products.empty() ? "" : ",") + R"({"ProductId":")" + ids[place] +
                    R"(","Name":"Pack","Amount":)" + std::to_string(place + 1) + "}";
    }
    game.getStoreCallbacks().updateStoreData(R"({"storeType":1,"data":[)" + products + "]}");
    for (std::size_t place = 0; place < ids.size(); ++place) {
        // Plain and doubled packs cost the same, so the prices repeat after five places.
        EXPECT_EQ(describePack(WP8StoreType::ZarvoStore, static_cast<int>(place) + 1),
                  std::string(ids[place]) + "|Pack|" + std::to_string(place + 1) + "|" +
                      std::string(std::array{"$1.99", "$4.99", "$9.99", "$49.99", "$99.99"}[place % 5]));
    }
}

TEST(Store, AnAndroidListKeepsEveryPackInItsPlace) {
    TestGame game({.platform = Platform::Android});
    const StoreType store = AndroidStoreType::AndroidStore;
    // The list is out of order and has an entry that is not an object, a second price for 10 gems
    // and a pack of 11 that has no place. The first price for 10 wins, the 7 and the 11 are
    // skipped, and the missing packs leave gaps.
    game.getStoreCallbacks().updateStoreData("[" + androidProduct(285, "4 kr") + ",7," +
                                             androidProduct(10, "1 kr") + "," + androidProduct(10, "9 kr") +
                                             "," + androidProduct(11, "2 kr") + "]");
    // None of these is a usable list, so the rows taken from the last good one have to stay.
    for (const char* junk : {"", "{", "{}", "null"}) game.getStoreCallbacks().updateStoreData(junk);
    EXPECT_EQ(describePack(store, 1), androidId(10) + "|Pack|10|1 kr");
    EXPECT_EQ(describePack(store, 3), "none");
    EXPECT_EQ(describePack(store, 4), androidId(285) + "|Pack|285|4 kr");

    game.getStoreCallbacks().updateStoreData("[" + androidProduct(27, "2 kr") + "]");
    // After this list position 2 shows the default row, with the ooxx id and the dollar price, not
    // the entry just sent.
    EXPECT_EQ(describePack(store, 2), "ooxx|27 Gems|27|$4.99");
}

TEST(Store, APurchaseIsCreditedAndSavedWhenTheStoreAnswers) {
    const struct {
        Platform platform;
        std::string_view payment;
        std::string pid;
        int gems;
    } cases[] = {{Platform::WP8, WP8PaymentType::Microsoft, "bubble_570_gems", 570},
                 {Platform::WP8, WP8PaymentType::Paypal, "1207", 27},
                 {Platform::Android, AndroidPaymentType::AndroidPay, androidId(54), 54},
                 {Platform::Android, AndroidPaymentType::AndroidPay, androidId(110), 110},
                 {Platform::Android, AndroidPaymentType::AndroidPay, "ooxx", 0},
                 {Platform::Generic, WP8PaymentType::Microsoft, "bubble_10_gems", 0}};
    for (const auto& c : cases) {
        TestGame game({.platform = c.platform});
        // Cases that credit nothing may not write a save. Saving first makes sure that there is a
        // record to read at the end.
        playerData().save();
        app().purchaseProduct(c.pid, getStoreType(c.payment).value(), c.payment);
        // Asking for the purchase credits nothing yet. The gems arrive with the store's answer in
        // the next step, and they are read from the saved game to show that no further save is
        // needed.
        EXPECT_EQ(playerData().getDiamond(), 0);
        game.step();
        EXPECT_EQ(game.readSavedGame().value().Diamond, c.gems) << c.pid;
    }
}

TEST(Store, OnlyADoubledPackClearsItsFlag) {
    TestGame game({.platform = Platform::WP8});
    for (int pack = 1; pack <= 5; ++pack) playerData().setDoublePurchase(pack, true);
    // 1280 is the ninth pack, which is the fourth doubled one, so flag 4 is cleared. 1207 is the
    // plain pack at position 2, and buying it leaves flag 2 set.
    game.getStoreCallbacks().processPurchaseFinished(
        R"({"PackageId":"1280","FormattedPrice":"$1","Amount":570})");
    game.getStoreCallbacks().processPurchaseFinished(
        R"({"PackageId":"1207","FormattedPrice":"$1","Amount":27})");
    EXPECT_THAT(playerData().getGameData().DoublePurchaseTable, ElementsAre(true, true, true, false, true));
}

TEST(Store, ABadPurchaseResultCreditsNothing) {
    for (const Platform platform : {Platform::WP8, Platform::Android}) {
        TestGame game({.platform = platform});
        for (const char* text :
             {"", "[5]", "{}", R"({"pid":"other"})", R"({"pid":10})", R"({"Amount":-5})", R"({"Amount":0})",
              R"({"Amount":2.5})", R"({"Amount":"10"})", R"({"Amount":1e30})"}) {
            // Wrong shapes, unknown ids and amounts that are not positive whole numbers in range
            // must neither raise the gems nor cause a write, as the count after the loop shows.
            game.getStoreCallbacks().processPurchaseFinished(text);
            EXPECT_EQ(playerData().getDiamond(), 0) << text;
        }
        EXPECT_EQ(game.getStorage().getWriteCount(), 0);
    }
}

TEST(Host, TheStandInStoreSaysOnScreenThatItTakesNoMoney) {
    for (const char* language : {"en", "cn"}) {
        TestGame game({.platform = Platform::Android, .language = language});
        const Scene& scene = game.getScene();
        for (int i = 0; i < 2; ++i) app().purchaseProduct(androidId(10), AndroidStoreType::AndroidStore, {});
        game.runFor(1);
        const auto labels = findAll<CustomLabel>(scene);
        ASSERT_EQ(labels.size(), 2u);
        // _i18n translates with the language of the running game, so the comparison covers both
        // the English and the Chinese text.
        EXPECT_EQ(labels[1]->getText(), _i18n("This store takes no money. The gems are yours for free."));
        game.runFor(5);
        // Six seconds after the purchases the notice has taken all its nodes out of the scene.
        EXPECT_THAT(scene.getChildren(), testing::IsEmpty());
    }
}

TEST(Host, EachPlatformHearsOnlyWhatItOffers) {
    // Each platform gets a new game and the same three requests, so the lists differ just by what
    // the app holds back: WP8 drops moreGame, and Generic also drops feedback.
    const auto callsOn = [](Platform platform) {
        TestGame game({.platform = platform});
        app().email();
        app().moreGame();
        app().showBannerAd(game.getScene());
        return game.getHostCalls();
    };
    EXPECT_THAT(callsOn(Platform::Android), ElementsAre("feedback", "moreGame", "showAdBanner"));
    EXPECT_THAT(callsOn(Platform::WP8), ElementsAre("feedback", "showAdBanner"));
    EXPECT_THAT(callsOn(Platform::Generic), ElementsAre("showAdBanner"));
}

TEST(Host, ComingBackFromTheRatingPagePaysOnce) {
    TestGame game({.platform = Platform::WP8});
    app().setIsRate(true);
    app().rateUs();
    // The step brings the player back from the rating page, which pays the 8 gems. They are read
    // from storage, so the payment must have been saved without a call to save here.
    game.step();
    const GameData saved = game.readSavedGame().value();
    EXPECT_TRUE(saved.Rate && saved.NoRate);
    EXPECT_EQ(saved.Diamond, 8);

    // A later return must not pay again: the gems stay at 8 and the message appears once in the
    // list of calls.
    game.leaveFor(1);
    EXPECT_EQ(playerData().getDiamond(), 8);
    EXPECT_THAT(game.getHostCalls(),
                ElementsAre("rateUs", "showMessageBox Congratulations! / You have got 8 gems."));
}

}  // namespace
}  // namespace hexwick
