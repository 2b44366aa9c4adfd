// What the cards report to the analytics service, and that the reports account for every coin and gem.
#include <regex>

#include "CardFixture.h"
#include "LevelFixture.h"
#include "app/scenes/EndlessScene.h"
#include "app/scenes/EndlessSceneTime.h"
#include "app/views/button/ButtonBoosterItem.h"
#include "app/views/endlessScene/EndlessCards.h"
#include "app/views/endlessScene/EndlessChooseLevelPopUp.h"
#include "app/views/endlessScene/EndlessLosePopUp.h"
#include "app/views/endlessScene/EndlessScoreTime.h"
#include "app/views/popUp/BuyItemPopUp.h"
#include "app/views/popUp/ChooseLevelPopUp.h"
#include "app/views/popUp/FillHeartPopUp.h"
#include "app/views/popUp/HelpNoobPopUp.h"
#include "app/views/purchasePopUp/PurchasePopUp.h"
#include "engine/net/HttpClient.h"

namespace hexwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Keeps what is posted, and never answers.
struct Postbox final : HttpClient {
    void send(HttpRequest request, Completion /*completion*/) override { requests.push_back(request); }
    void poll() override {}

    std::vector<HttpRequest> requests;
};

// The box is both the game's HTTP client and the test's record of posts. The test framework makes
// a new fixture for each test, so the box starts empty.
struct Reports : testing::Test {
    sim::GameOptions getOptions() const {
        return {.addresses = {.analytics = "http://127.0.0.1"}, .http = box};
    }

    /// The own fields of each post of this event, without the time.
    std::vector<std::string> read(const std::string& event) const {
        std::vector<std::string> posts;
        for (const HttpRequest& request : box->requests) {
            if (request.url.find(event) == std::string::npos) continue;
            // Cuts everything up to and including the versionid field, and everything from the
            // time on. A body ending in "versionid=3&name=COIN&level=40&time=9" becomes
            // "name=COIN&level=40", which can be compared as a whole.
            posts.push_back(std::regex_replace(request.body, std::regex("^.*versionid=[^&]*&|&time=.*"), ""));
        }
        return posts;
    }

    // Shared, because the game's options hold it too and the test still reads it after the game
    // has used it.
    std::shared_ptr<Postbox> box = std::make_shared<Postbox>();
};

/// Presses the buy button of a shop's row, and closes the shop.
template <class Shop>
void buyRow(TestGame& game, std::size_t row) {
    // at() throws if the shop has fewer rows. Closing and settling afterwards leaves no moving
    // card in the way of the next step.
    game.click(getActionButton(*findAll<BuyItem>(game.waitFor<Shop>()).at(row)));
    game.backKey();
    game.settle();
}

TEST_F(Reports, OverAStartCardABoosterNamesItsLevelAndCoinsThePlayers) {
    CardGame game(getOptions());
    // Player level 40 and card level 7 differ so that the two reports show which one was used: 7
    // for the booster, 40 for the coins.
    playerData().setCurrentLevel(40);
    playerData().addDiamond(28);
    game.scene.open<ChooseLevelPopUp>(game.scene, 7, nullptr);
    game.scene.buyItemPopUpStart(Goods::SANQIU);
    buyRow<BuyItemPopUp>(game, 1);
    game.scene.purchasePopUpStart(Goods::COIN);
    buyRow<PurchasePopUp>(game, 1);
    EXPECT_THAT(read("itemPurchase"), ElementsAre("name=SANQIU&level=7&count=3&type=COIN&price=600",
                                                  "name=COIN&level=40&count=3000&type=DIAMOND&price=28"));
}

TEST_F(Reports, ABoosterBoughtAndTakenIntoARushNamesTheRush) {
    TestGame game(getOptions());
    playerData().setBoosterItemUnlockByIndex(1, true);
    // Takes away the two a new player owns. With none left, the first click on the booster opens
    // its shop, and the second, after the purchase, selects it.
    playerData().addGoods(Goods::MIAOZHUNXIAN, -2);
    game.show(std::make_unique<EndlessScene>(EndlessSceneParams{.autoStartMode = EndlessMode::DUORUSH}));
    const Node& card = game.waitFor<EndlessChooseLevelPopUp>();
    const Node& booster = *findAll<ButtonBoosterItem>(card).at(0);
    game.click(booster);
    buyRow<BuyItemPopUp>(game, 0);
    game.click(booster);
    game.click(*findAll<ButtonDoubleGuoDong>(card).at(0));
    EXPECT_THAT(read("itemPurchase"),
                ElementsAre("name=MIAOZHUNXIAN&level=DUORUSH&count=1&type=COIN&price=180"));
    EXPECT_THAT(read("itemUse"), ElementsAre("name=MIAOZHUNXIAN&level=DUORUSH"));
}

TEST_F(Reports, InALevelAnItemAndTheSaveMeOfferNameThatLevel) {
    LevelGame game(makeLevel("RRRRRRRRRRR", 2), {}, getOptions());
    playerData().addDiamond(2);
    game.scene.buyItemPopUpStart(Goods::ZHADAN);
    buyRow<BuyItemPopUp>(game, 0);
    // Two shots use up the level's 2, and that brings the offer to go on.
    for (const double x : {100, 380}) game.shootAt({x, 600});
    game.click(getActionButton(game.waitFor<SaveMePopUp>()));
    EXPECT_THAT(read("itemPurchase"), ElementsAre("name=ZHADAN&level=14&count=1&type=COIN&price=250"));
    EXPECT_THAT(read("itemUse"), ElementsAre("name=SAVEME66&level=14"));
}

TEST_F(Reports, MoreTimeIsNamedByItsDiscountAndTheRunIsPostedOnce) {
    TestGame game(getOptions());
    playerData().addDiamond(15);
    auto& timer = game.show(std::make_unique<EndlessSceneTime>(BoosterTable{})).getTimer();
    // Runs the clock down by hand. It first waits until the timer counts, since after a purchase
    // it may not have started again, then takes off all the time left and returns the offer that
    // follows.
    const auto runOut = [&]() -> Node& {
        game.require([&] { return timer.isCounting(); });
        timer.addTime(-timer.getCurrentTime());
        return game.waitFor<EndlessSaveMePopUp>();
    };
    // The name changes with each purchase in the same run, from 66 to 33 to none; the fourth offer
    // is declined, which ends the run.
    for (int offer = 0; offer < 3; ++offer) game.click(getActionButton(runOut()));
    game.click(getCloseButton(runOut()));
    game.waitFor<EndlessLosePopUp>();
    EXPECT_THAT(read("itemUse"),
                ElementsAre("name=SAVEME-ENDLESS66&level=TIMERUSH", "name=SAVEME-ENDLESS33&level=TIMERUSH",
                            "name=SAVEME-ENDLESS&level=TIMERUSH"));
    // A list of one: the time ran out four times, yet only the real end may post the run.
    EXPECT_THAT(read("endlessTime"), ElementsAre(StartsWith("level=1&score=0")));
    // Read from the storage, so the three purchases must have used up the 15 gems there and not
    // just in memory.
    EXPECT_EQ(game.readSavedGame()->Diamond, 0);
}

TEST_F(Reports, TheHeartRefillAndTheStuckPlayerOfferNameThePlayersLevel) {
    CardGame game(getOptions());
    playerData().setCurrentLevel(40);
    playerData().addDiamond(20);
    playerData().addHeart(-1);
    game.scene.fillHeartPopUpStart();
    game.click(getActionButton(game.waitFor<FillHeartPopUp>()));
    game.scene.helpNoobPopUpStart();
    game.click(getActionButton(game.waitFor<HelpNoobPopUp>()));
    // The second report is checked for its level only; what the offer sells and costs is left
    // open.
    EXPECT_THAT(read("itemPurchase"),
                ElementsAre("name=HEART66&level=40&count=1&type=DIAMOND&price=2", HasSubstr("&level=40&")));
}

/// Opens a card that sells something, presses the back key or taps any button, also of a card that is moving.
void fumble(CardGame& game, Random& random) {
    const std::vector<ButtonBase*> buttons = findAll<ButtonBase>(game.scene);
    // Also opens a card when no button exists, so the pick further down always has something to
    // choose from.
    if (buttons.empty() || random.between(1, 20) == 1) {
        if (random.between(0, 1)) return game.scene.helpNoobPopUpStart();
        return game.scene.buyItemPopUpStart(random.pick(BOOSTER_ITEMS));
    }
    if (random.between(1, 8) == 1) return game.backKey();
    game.tap(*random.pick(buttons));
}

TEST_F(Reports, AccountForEveryCoinAndGemWhateverIsTapped) {
    CardGame game(getOptions());
    playerData().addDiamond(150);
    // Brings the storage level with memory before the writes are counted, so that later writes can
    // be matched to purchases alone.
    playerData().save();
    std::map<std::string, int> ledger;
    // The starting balance: two of each kind, then coins and gems overwritten with what the player
    // really has.
    for (const GoodsRow& row : GoodsType) ledger[std::string(row.Name)] = 2;
    ledger["COIN"] = playerData().getCoin();
    ledger["DIAMOND"] = playerData().getDiamond();

    Random random;
    const int writes = game.getStorage().getWriteCount();
    for (int move = 0; move < 1500; ++move) {
        fumble(game, random);
        game.step(random.between(0, 25));
    }

    const std::vector<std::string> purchases = read("itemPurchase");
    // The level is fixed at 1, where this player stays, and the whole post must match, so an extra
    // or missing field fails.
    const std::regex form(R"(name=(\w+)&level=1&count=(\d+)&type=(\w+)&price=(\d+))");
    for (const std::string& purchase : purchases) {
        std::smatch field;
        ASSERT_TRUE(std::regex_match(purchase, field, form)) << purchase;
        // Replays the purchases in the order posted. With 1000 coins, 3 SANQIU for 600 lift that
        // entry from 2 to 5 and leave 400 coins; a balance below zero would mean a sale the player
        // could not pay.
        ledger[field[1]] += std::stoi(field[2]);
        ASSERT_GE(ledger[field[3]] -= std::stoi(field[4]), 0) << purchase;
    }
    // Guards against a run in which the random taps bought next to nothing and the ledger proved
    // little.
    EXPECT_GT(purchases.size(), 10u);
    // One write for each purchase: a missing one could lose a sale, and an extra one would mean
    // something was saved without a report.
    EXPECT_EQ(game.getStorage().getWriteCount() - writes, std::ssize(purchases));
    EXPECT_EQ(game.readSavedGame(), playerData().getGameData());
    // A coin, gem or booster that moved without a report, or was reported twice, makes the amount
    // held differ from the replayed ledger.
    for (const Goods goods : {Goods::COIN, Goods::DIAMOND, Goods::SANQIU, Goods::JIAWU, Goods::BAIDA})
        EXPECT_EQ(playerData().getAmount(goods), ledger[std::string(GoodsType[goods].Name)]);
}

}  // namespace
}  // namespace hexwick
