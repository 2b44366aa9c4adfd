// Money is never wrong: every way of spending it, by touches.
#include <map>
#include <set>

#include "LevelFixture.h"
#include "app/data/DiscountLadder.h"
#include "app/views/button/ButtonChange.h"
#include "app/views/popUp/BuyItemPopUp.h"
#include "app/views/popUp/ChooseLevelPopUp.h"
#include "app/views/popUp/FillHeartPopUp.h"
#include "app/views/popUp/HelpNoobPopUp.h"
#include "app/views/popUp/LosePopUp.h"
#include "app/views/popUp/NotEnoughPopUp.h"
#include "app/views/popUp/SaveMePopUp.h"
#include "app/views/purchasePopUp/PaymentLane.h"
#include "app/views/purchasePopUp/PaymentTypeTable.h"
#include "app/views/purchasePopUp/PurchasePopUp.h"

namespace hexwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// In seconds, the unit by which the tests below move the clock or leave the game.
constexpr std::int64_t DAY = 24 * 60 * 60;

// Rows count from zero in the order in which `findAll` meets them, so row 1 is the second bundle
// or pack. A row that the card lacks makes `at` throw, which ends the test at once.
Node& getBuyButton(const Node& card, std::size_t row) {
    return getActionButton(*findAll<BuyItem>(card).at(row));
}

/// The badges that boast of a third or two thirds off.
std::vector<std::string_view> getBadges(const Node& card) {
    // The views point at string literals, so they stay valid after the card and its sprites are
    // gone.
    std::vector<std::string_view> badges;
    for (const Sprite* sprite : findAll<Sprite>(card)) {
        for (const std::string_view badge : {"#icon_66.png", "#icon_33.png"})
            if (sprite->shows(badge)) badges.push_back(badge);
    }
    return badges;
}

// The first two purchases show what a new player owns: 1000 coins and two jokers. With 200 more
// coins the balance is 1200, exactly two bundles of three at 600 each.
TEST(ItemShop, AnExactBalanceBuysAndOneCoinLessLeadsToTheCoinTab) {
    CardGame game;
    playerData().addCoin(200);
    game.scene.buyItemPopUpStart(Goods::BAIDA);
    game.settle();
    Node& threeJokers = getBuyButton(*game.scene.find<BuyItemPopUp>(), 1);
    game.click(threeJokers);
    // Counted between the two purchases, so that the second must account for exactly one write. A
    // sale that saved the coins and the goods separately would add two.
    const int writes = game.getStorage().getWriteCount();
    game.click(threeJokers);
    EXPECT_EQ(game.getStorage().getWriteCount(), writes + 1);
    EXPECT_EQ(game.readSavedGame()->Coin, 0);
    EXPECT_EQ(game.readSavedGame()->ItemData[0].amount, 2 + 6);

    // One coin short of the 600 that the same bundle costs. The card stays open after a sale, so
    // the reference to its button still holds.
    playerData().addCoin(599);
    game.click(threeJokers);
    EXPECT_EQ(playerData().getCoin(), 599);
    game.click(getActionButton(*game.scene.find<NotEnoughPopUp>()));
    game.settle();
    EXPECT_EQ(game.scene.find<PurchasePopUp>()->getItemType(), Goods::COIN);
    // Still the count from the second purchase: neither the refused sale nor the way to the coin
    // tab may write a save.
    EXPECT_EQ(game.getStorage().getWriteCount(), writes + 1);
}

// Each card also says in a line what its goods do.
TEST(ItemShop, EachBundleBringsOneThreeOrFiveForExactlyItsPrice) {
    using enum Goods;
    // The prices of one, three and five pieces. The third is in gems and the first two are in
    // coins, except for JIAWU, which costs gems in all three rows.
    const std::map<Goods, std::array<int, 3>> prices{
        {YULEI, {450, 1300, 20}},      {BAIDA, {220, 600, 8}},
        {ZHADAN, {250, 700, 10}},      {TONGSE, {550, 1500, 23}},
        {DIANCI, {600, 1600, 25}},     {JINZHANGYU, {220, 600, 8}},
        {DUNZHANGYU, {250, 700, 10}},  {XINGYUNZHANGYU, {250, 700, 10}},
        {MIAOZHUNXIAN, {180, 500, 6}}, {SANQIU, {220, 600, 8}},
        {JIAWU, {5, 14, 20}}};
    const std::map<Goods, std::string> lines{
        {BAIDA, "Pop up any color of bubble."},
        {ZHADAN, "Destroy around bubbles."},
        {YULEI, "Destroy bubbles in a straight line."},
        {TONGSE, "Destroy all bubbles which have same color with the bubble it hit."},
        {DIANCI, "Destroy bubbles in a horizontal line."},
        {MIAOZHUNXIAN, "Shoot with an accurate aiming line."},
        {SANQIU, "Have an extra bubble to switch."},
        {JIAWU, "Have 5 extra bubbles to shoot."},
        {JINZHANGYU, "Start with two golden squids."},
        {DUNZHANGYU, "Prevent your two initial squids from disappearing."},
        {XINGYUNZHANGYU, "Miss hit will only lose you one squid."}};
    CardGame game;
    for (const auto& [item, price] : prices) {
        game.scene.buyItemPopUpStart(item);
        game.settle();
        const auto& card = *game.scene.find<BuyItemPopUp>();
        std::vector<std::string> shown;
        for (const CustomLabel* label : findAll<CustomLabel>(card)) shown.push_back(label->getText());
        EXPECT_THAT(shown, Contains(lines.at(item)));
        for (std::size_t row = 0; row < price.size(); ++row) {
            const Goods currency = row == 2 || item == JIAWU ? DIAMOND : COIN;
            // Sets the balance to exactly the price, whatever was left before: the amount added is
            // the difference, and may be negative. A balance of 0 after the click then proves that
            // the full price was taken and no more.
            playerData().addGoods(currency, price[row] - playerData().getAmount(currency));
            const int stock = playerData().getAmount(item);
            game.click(getBuyButton(card, row));
            // Read again after the sale, because the stock shown on the open card must follow the
            // purchase. This list hides the map of the same name, which is needed only above this
            // loop.
            std::vector<std::string> lines;
            for (const CustomLabel* label : findAll<CustomLabel>(card)) lines.push_back(label->getText());
            EXPECT_THAT(lines, Contains("X " + std::to_string(playerData().getAmount(item))));
            EXPECT_EQ(playerData().getAmount(currency), 0) << GoodsType[item].Name << " " << row;
            // Rows 0, 1 and 2 bring 2 * 0 + 1 = 1, 2 * 1 + 1 = 3 and 2 * 2 + 1 = 5 pieces.
            EXPECT_EQ(playerData().getAmount(item) - stock, 2 * static_cast<int>(row) + 1)
                << GoodsType[item].Name;
        }
        // The card must be gone before the next item's card opens, or the next `find` could return
        // this one.
        game.click(getCloseButton(card));
        game.settle();
    }
}

// The 28 gems pay for exactly the second pack, whose 3000 coins join the 1000 of a new player.
// Nothing is then left for the first pack, which costs 10.
TEST(Shop, ACoinPackWithTooFewGemsTurnsTheSameCardToItsGemTab) {
    CardGame game;
    playerData().addDiamond(28);
    game.scene.purchaseCoinPopUpStart();
    game.settle();
    auto& shop = *game.scene.find<PurchasePopUp>();
    game.click(getBuyButton(shop, 1));
    EXPECT_EQ(playerData().getCoin(), 4000);
    game.click(getBuyButton(shop, 0));
    game.click(getActionButton(*game.scene.find<NotEnoughPopUp>()));
    // Compares addresses: the card opened at the start must be the one shop in the scene, turned
    // to its other tab, and not a second card laid over it.
    EXPECT_THAT(findAll<PurchasePopUp>(game.scene), ElementsAre(&shop));
    EXPECT_EQ(shop.getItemType(), Goods::DIAMOND);
    EXPECT_EQ(playerData().getCoin(), 4000);
}

TEST(Shop, EachCoinPackBringsItsCoinsForExactlyItsGems) {
    const std::array<std::pair<int, int>, 5> coinsAndGems{
        {{1000, 10}, {3000, 28}, {10000, 95}, {30000, 279}, {50000, 449}}};
    CardGame game;
    game.scene.purchaseCoinPopUpStart();
    game.settle();
    const auto& shop = *game.scene.find<PurchasePopUp>();
    for (std::size_t row = 0; row < coinsAndGems.size(); ++row) {
        const auto [coins, gems] = coinsAndGems[row];
        // The first label of a row holds the amount that the pack brings; the price comes last.
        EXPECT_EQ(findAll<CustomLabel>(*findAll<BuyItem>(shop).at(row)).front()->getText(),
                  "+" + std::to_string(coins));
        // Tops the gems up to exactly this pack's price, so the 0 expected below shows that
        // neither more nor less was charged. Coins pile up from row to row, which is why they are
        // compared with the count before the click.
        playerData().addDiamond(gems - playerData().getDiamond());
        const int before = playerData().getCoin();
        game.click(getBuyButton(shop, row));
        EXPECT_EQ(game.readSavedGame()->Coin - before, coins) << row;
        EXPECT_EQ(game.readSavedGame()->Diamond, 0) << row;
    }
}

// The third pack brings 55 gems. On the generic platform the same click must leave the player with
// the 0 gems of a new game.
TEST(Shop, AGemPackArrivesOnEachPhoneAndNowhereElse) {
    for (const Platform platform : {Platform::Android, Platform::WP8, Platform::Generic}) {
        CardGame game({.run = true, .platform = platform});
        game.settle();
        game.scene.purchaseDiamondPopUpStart();
        game.settle();
        game.click(getBuyButton(*game.scene.find<PurchasePopUp>(), 2));
        EXPECT_EQ(playerData().getDiamond(), platform == Platform::Generic ? 0 : 55);
    }
}

// Each case saves a payment method in one game and loads it in another on a given phone. A method
// that the phone knows is kept, as Paypal is on WP8; any other gives way to the phone's default,
// so "payment_x" becomes Microsoft there and AndroidPay on Android.
TEST(Shop, APhoneBuysInAStoreItKnowsWhateverTheSaveNames) {
    const struct {
        Platform platform;
        std::string_view saved;
        std::string_view loaded;
    } cases[] = {
        {Platform::Android, WP8PaymentType::Microsoft, AndroidPaymentType::AndroidPay},
        {Platform::Android, WP8PaymentType::Paypal, AndroidPaymentType::AndroidPay},
        {Platform::Android, "payment_x", AndroidPaymentType::AndroidPay},
        {Platform::WP8, "payment_x", WP8PaymentType::Microsoft},  // As a later version might have saved.
        {Platform::WP8, WP8PaymentType::Paypal, WP8PaymentType::Paypal},
        {Platform::WP8, WP8PaymentType::Paymentwall, WP8PaymentType::Paymentwall},
    };
    for (const auto& [platform, saved, loaded] : cases) {
        SCOPED_TRACE(saved);
        // Declared outside the block so that it outlives the game that fills it. That game ends
        // with the block, before the next one starts, so `playerData` below belongs to the phone
        // under test.
        MemoryStorage storage;
        {
            TestGame elsewhere;
            playerData().setPaymentType(saved);
            playerData().save();
            storage = elsewhere.getStorage();
        }
        CardGame game({.run = true, .platform = platform, .storage = storage});
        // Checked before anything is bought: the corrected method must already be in the save once
        // the game has started, not just in memory.
        EXPECT_EQ(game.readSavedGame()->PaymentType, loaded);
        game.settle();
        game.scene.purchaseDiamondPopUpStart();
        game.settle();
        game.click(getBuyButton(*game.scene.find<PurchasePopUp>(), 2));
        // The purchase must work with the method as loaded, so a name that was merely replaced on
        // paper would not be enough.
        EXPECT_EQ(playerData().getDiamond(), 55);
    }
}

TEST(Shop, TheChooserSavesTheMethodAndBuysInItsStore) {
    CardGame game({.run = true, .platform = Platform::WP8});
    game.scene.purchaseDiamondPopUpStart();
    game.settle();
    // The first click opens the list of methods, and the next picks its second entry, PayPal.
    // Picking has to save the choice and close the list.
    game.click(getActionButton(*findAll<PaymentTypeTable>(game.scene).at(0)));
    game.click(*findAll<ButtonChangeGuoDong>(game.scene).at(1));
    EXPECT_EQ(game.readSavedGame()->PaymentType, "payment_paypal");
    EXPECT_TRUE(findAll<ButtonChangeGuoDong>(game.scene).empty());
    EXPECT_EQ(playerData().getDiamond(), 0);  // The toggle lies over a buy button.
    game.click(getBuyButton(*game.scene.find<PurchasePopUp>(), 0));
    // The choice must reach the host's store call and not just the save. The first pack then
    // brings its 10 gems.
    EXPECT_THAT(game.getHostCalls(), Contains(HasSubstr("1 payment_paypal")));
    EXPECT_EQ(playerData().getDiamond(), 10);
}

// The coin tab is looked at first, while no gem tab has yet been opened that could leave a chooser
// in the scene.
TEST(Shop, OnlyTheGemTabOfAWindowsPhoneHasAChooser) {
    CardGame game({.platform = Platform::WP8});
    game.scene.purchaseCoinPopUpStart();
    game.settle();
    EXPECT_TRUE(findAll<PaymentTypeTable>(game.scene).empty());
    game.scene.purchaseDiamondPopUpStart();
    EXPECT_EQ(findAll<PaymentTypeTable>(game.scene).size(), 1u);
}

TEST(Shop, TheChooserNamesEachWayToPayInTheDevicesLanguage) {
    for (const char* language : {"en", "cn"}) {
        CardGame game({.platform = Platform::WP8, .language = language});
        game.scene.purchaseDiamondPopUpStart();
        game.settle();
        // Looks the lanes up anew at each call, since opening the list changes which ones exist,
        // and copies their texts so that the result doesn't depend on them.
        const auto names = [&] {
            std::vector<std::string> shown;
            for (const PaymentLane* lane : findAll<PaymentLane>(game.scene))
                shown.push_back(findAll<CustomLabel>(*lane).front()->getText());
            return shown;
        };
        // Closed, the chooser names just the method in use; opened, it names both. The expected
        // texts are translated while this game is running, so they come out in the same language
        // as the lanes.
        EXPECT_THAT(names(), ElementsAre(_i18n("Microsoft")));
        game.click(getActionButton(*findAll<PaymentTypeTable>(game.scene).at(0)));
        EXPECT_THAT(names(),
                    ElementsAre(_i18n("Microsoft"), _i18n(language[0] == 'c' ? "ZhiFuBao" : "PayPal")));
    }
}

// The store's list holds a single pack, which leaves the second place empty. That row must still
// be offered, with the price from the fixed table.
TEST(Shop, AGapInTheStoresListShowsTheFixedPack) {
    CardGame game({.platform = Platform::WP8});
    playerData().setPaymentType(WP8PaymentType::Paypal);
    myStoreData().updateStoreData(
        R"({"storeType":1,"data":[{"ProductId":"1206","Name":"Pouch","Amount":11}]})");
    // Without this gap the price below would prove nothing, so the test stops here if the list
    // turns out to have a second pack.
    ASSERT_FALSE(myStoreData().getDiamondsTable(WP8StoreType::ZarvoStore)[1]);
    game.scene.purchaseDiamondPopUpStart();
    const std::vector<BuyItem*> rows = findAll<BuyItem>(game.scene);
    EXPECT_EQ(findAll<CustomLabel>(*rows.at(1)).back()->getText(), "$4.99");
}

TEST(StuckPlayerOffer, SellsItsPackOnceHoweverOftenItIsTapped) {
    CardGame game;
    playerData().addDiamond(20);
    game.scene.helpNoobPopUpStart();
    game.settle();
    // Copied, because the sale closes the card while the pack's price and count are still needed
    // for the checks.
    const DiscountRow pack = game.scene.find<HelpNoobPopUp>()->getData();
    // The place is kept rather than the button, so the taps can go on falling there while the card
    // leaves and after it has gone.
    const Vec2 buy = getActionButton(*game.scene.find<HelpNoobPopUp>()).getWorldPosition();
    for (int tap = 0; tap < 60; ++tap) game.tap(buy);
    // The dearest pack costs 4 gems, so 20 would pay for five or more. One price missing means
    // that the other taps bought nothing.
    EXPECT_EQ(game.readSavedGame()->Diamond, 20 - pack.Price);
    EXPECT_EQ(playerData().getAmount(pack.Item), 2 + pack.Count);
}

// Each shows its full price struck out and boasts of two thirds off.
TEST(StuckPlayerOffer, EachOfItsSixPacksBringsItsCountForItsPrice) {
    struct Pack {
        int count;
        int price;
        std::string_view button;  ///< The full price struck out, then the price.
    };
    const std::map<Goods, Pack> packs{
        {Goods::MIAOZHUNXIAN, {5, 3, "X 10 3"}}, {Goods::SANQIU, {5, 2, "X 8 2"}},
        {Goods::JIAWU, {3, 4, "X 12 4"}},        {Goods::ZHADAN, {5, 3, "X 10 3"}},
        {Goods::BAIDA, {5, 2, "X 8 2"}},         {Goods::YULEI, {3, 4, "X 12 4"}}};
    CardGame game;
    std::set<Goods> sold;
    // The test can't choose which pack is offered, so it takes offers until all six have been
    // seen, and gives up after sixty. A pack that comes again is checked again but counted once.
    for (int offer = 0; offer < 60 && sold.size() < packs.size(); ++offer) {
        // Enough for the dearest pack. What a cheaper one leaves over adds up, so the gems are
        // counted anew before each purchase.
        playerData().addDiamond(4);
        game.scene.helpNoobPopUpStart();
        game.settle();
        auto& card = *game.scene.find<HelpNoobPopUp>();
        const Goods item = card.getData().Item;
        ASSERT_TRUE(packs.contains(item));
        std::vector<std::string> texts;
        for (const CustomLabel* label : findAll<CustomLabel>(card)) texts.push_back(label->getText());
        EXPECT_THAT(texts, Contains(packs.at(item).button)) << GoodsType[item].Name;
        EXPECT_THAT(getBadges(card), ElementsAre("#icon_66.png")) << GoodsType[item].Name;
        const int gems = playerData().getDiamond();
        const int stock = playerData().getAmount(item);
        game.click(getActionButton(card));
        game.settle();
        EXPECT_EQ(playerData().getAmount(item) - stock, packs.at(item).count) << GoodsType[item].Name;
        EXPECT_EQ(gems - game.readSavedGame()->Diamond, packs.at(item).price) << GoodsType[item].Name;
        sold.insert(item);
    }
    EXPECT_EQ(sold.size(), packs.size());
}

// The full price is 6 gems. The first refill costs 2, with a badge for two thirds off, the second
// 4, with a badge for one third off, and from the third on the full price holds without a badge.
TEST(DiscountLadder, HeartsCostMoreWithEachRefillUntilALaterDay) {
    CardGame game;
    playerData().addDiamond(100);
    std::vector<std::string_view> badges;
    // Takes hearts away, buys them all back and returns the gems paid. The prices don't depend on
    // how many hearts were lost: three cost 2 gems the first time and 6 the fourth.
    const auto refill = [&](int heartsLost) {
        const int gems = playerData().getDiamond();
        playerData().addHeart(-heartsLost);
        game.scene.fillHeartPopUpStart();
        game.settle();
        std::vector<std::string> lines;
        for (const CustomLabel* label : findAll<CustomLabel>(*game.scene.find<FillHeartPopUp>()))
            lines.push_back(label->getText());
        const std::vector<std::string_view> shown = getBadges(*game.scene.find<FillHeartPopUp>());
        badges.push_back(shown.empty() ? "" : shown.back());
        EXPECT_THAT(lines, Contains(heartsLost == HEART_MAX ? "Oops! Your heart is empty."
                                                            : "Your Heart is not full."));
        game.click(getActionButton(*game.scene.find<FillHeartPopUp>()));
        EXPECT_EQ(game.readSavedGame()->Heart, HEART_MAX);
        return gems - game.readSavedGame()->Diamond;
    };
    // The elements of a braced list are evaluated from left to right, which the rising prices rely
    // on. As plain function arguments the calls could run in any order.
    EXPECT_THAT((std::array{refill(3), refill(HEART_MAX), refill(HEART_MAX - 1), refill(3)}),
                ElementsAre(2, 4, 6, 6));
    EXPECT_THAT(badges, ElementsAre("#icon_66.png", "#icon_33.png", "", ""));
    // Setting the clock back a day must not win the discount again. The two days added next end
    // one day after the start, and there the ladder begins anew at 2 gems.
    game.getClock().advance(-DAY);
    EXPECT_EQ(refill(3), 6);
    game.getClock().advance(2 * DAY);
    EXPECT_EQ(refill(HEART_MAX), 2);
    EXPECT_EQ(DiscountLadder::getPrice({Offer::HEART, 2}, 8), 6);
    EXPECT_EQ(DiscountLadder::getPrice({Offer::SAVEME, 2}, 8), 5);
}

// Two gems would pay for the day's first refill, so a charge would show. The card is opened before
// the player leaves and is still up on the return, when the heart is back: its button must then
// close it for nothing.
TEST(HeartRefill, CostsNothingOnceTheLastHeartHasComeBackByItself) {
    CardGame game;
    playerData().addDiamond(2);
    playerData().addHeart(-1);
    playerData().setOSTime(game.getClock().now());
    game.scene.fillHeartPopUpStart();
    game.leaveFor(DAY);
    game.click(getActionButton(game.waitFor<FillHeartPopUp>()));
    EXPECT_EQ(playerData().getDiamond(), 2);
    EXPECT_EQ(game.scene.getTopPopUp(), nullptr);
}

/// A level whose two shots are gone.
struct SaveMe : testing::Test {
    // Shoots at random places along one height whenever a shot is allowed, until some card lies on
    // top. It also serves after a rescue, when five more shots have to be spent first.
    SaveMePopUp& runDry() {
        EXPECT_TRUE(game.runUntil([this] {
            if (game.scene.controlItem->canShoot()) game.tap(Vec2{engine().random().between(60, 420), 600});
            return game.scene.getTopPopUp() != nullptr;
        }));
        return game.waitFor<SaveMePopUp>();
    }

    int countLosses() const { return playerData().getLevelData(14)->loseTimes; }

    // Android, because the gem pack bought in one of these tests does not arrive on the generic
    // platform.
    LevelGame game{makeLevel("RRRRRRRRRRR", 2), {}, {.run = true, .platform = Platform::Android}};
};

// The three rescues cost 2, 5 and 8 gems, which takes 15 down to 13, 8 and 0.
TEST_F(SaveMe, EachPurchaseGivesFiveShotsAtTheNextPrice) {
    playerData().addDiamond(15);
    for (const int gemsLeft : {13, 8, 0}) {
        const Vec2 buy = getActionButton(runDry()).getWorldPosition();
        // Eight taps and the back key fall on a card that the first tap has already paid for. They
        // must neither buy again nor turn the rescue into a loss.
        for (int tap = 0; tap < 8; ++tap) game.tap(buy);
        game.backKey();
        game.runFor(1);
        EXPECT_EQ(game.readSavedGame()->Diamond, gemsLeft);
    }
    runDry();
    // The level's own two shots and five from each of the three rescues: 17 in all.
    EXPECT_EQ(game.scene.score->getTally().useBubble, 2 + 3 * 5);
    EXPECT_EQ(countLosses(), 0);
}

TEST_F(SaveMe, DeclinedOrRunOutItLosesOnceAndSellsNothingOnItsWayOut) {
    playerData().addDiamond(15);
    SaveMePopUp& card = runDry();
    // Runs until the card starts to leave after its five counts. The tap and the back key that
    // follow reach it on its way out, where they must not sell, though 15 gems would pay, nor
    // count a second loss.
    ASSERT_TRUE(game.runUntil([&] { return !card.isResting(); }, 5.6));
    EXPECT_EQ(game.countPlayed(AudioSoundName::popUpSaveMeCount), 5);
    game.tap(getActionButton(card));
    game.backKey();
    game.waitFor<LosePopUp>();
    EXPECT_EQ(playerData().getDiamond(), 15);
    EXPECT_EQ(countLosses(), 1);
}

TEST_F(SaveMe, TheCountDownWaitsForATripToTheShop) {
    SaveMePopUp& card = runDry();
    game.click(getActionButton(card));
    // Twice as long as the five counts, so a countdown that ran on behind the other card would
    // have ended the game by now.
    game.runFor(10);
    // Read after the long pause, so the comparison below covers just the second in which the
    // countdown runs again.
    const int time = card.getTime();
    game.click(getCloseButton(game.waitFor<NotEnoughPopUp>()));
    game.runFor(1);
    EXPECT_LT(card.getTime(), time);

    game.click(getActionButton(card));
    game.click(getActionButton(game.waitFor<NotEnoughPopUp>()));
    game.click(getBuyButton(game.waitFor<PurchasePopUp>(), 0));
    game.backKey();
    game.runFor(10);
    game.click(getActionButton(game.waitFor<SaveMePopUp>()));
    // The smallest pack brings 10 gems, and the first rescue costs 2 of them.
    EXPECT_EQ(playerData().getDiamond(), 8);
    EXPECT_TRUE(game.runUntil([this] { return game.scene.controlItem->canShoot(); }));
}

TEST_F(SaveMe, TheCloseButtonDeclinesAndTheLoseCardsRetryOpensTheLevelAgain) {
    game.click(getCloseButton(runDry()));
    EXPECT_TRUE(game.scene.find<LosePopUp>());
    // The saved table counts from 0, so level 14 is entry 13.
    EXPECT_EQ(game.readSavedGame()->LevelData[13].loseTimes, 1);
    game.click(getActionButton(game.waitFor<LosePopUp>()));
    EXPECT_EQ(game.waitFor<ChooseLevelPopUp>().getLevel(), 14);
}

}  // namespace
}  // namespace hexwick
