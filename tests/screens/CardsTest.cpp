/*
 * Takes the start, pause, quit and notice cards through a player's taps and checks what they
 * charge, pay and save. The fixtures bring a card to the point of decision, and each test then
 * makes one choice. Progress lives in playerData(), which the tests set up before a card opens and
 * read afterwards; where readSavedGame() is used instead, the change must also have reached
 * storage. Waits between the steps matter, because a card ignores taps until it has come to rest.
 */
#include "CardFixture.h"
#include "app/data/LevelData.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/string/CustomLabel.h"
#include "app/views/button/ButtonBoosterItem.h"
#include "app/views/popUp/ChooseLevelPopUp.h"
#include "app/views/popUp/InstructionPopUp.h"
#include "app/views/popUp/LevelOutcome.h"
#include "app/views/popUp/LoseHeartPopUp.h"
#include "app/views/popUp/PausePopUp.h"

namespace hexwick {
namespace {

// The fixture chooses the first booster button on the card, so this has to be the booster that the
// first button stands for.
constexpr Goods BOOSTER = Goods::MIAOZHUNXIAN;

/// The start card of level 1, with the first booster chosen.
struct StartCard : testing::Test {
    StartCard() {
        // Unlocked before the card is opened, so that its button can be chosen.
        playerData().setBoosterItemUnlockByIndex(GoodsType[BOOSTER].Index, true);
        playerData().save();
        card = game.scene.open<ChooseLevelPopUp>(game.scene, 1, nullptr);
        game.settle();
        game.click(*findAll<ButtonBoosterItem>(*card).front());
    }

    bool isPlaying() { return dynamic_cast<PlayLevelScene*>(&game.getScene()) != nullptr; }

    CardGame game;
    Node* card;
    // Declared after the game, so it is read once the game exists and before the constructor's
    // body opens the card: the amount before any charge.
    const int stock = playerData().getAmount(BOOSTER);
};

TEST_F(StartCard, PlayChargesOneHeartAndTheChosenBoosterOnce) {
    // Taken once, before the taps: the card leaves and the scene changes while they go on, so the
    // button cannot be asked again.
    const Vec2 play = getActionButton(*card).getWorldPosition();
    for (int tap = 0; tap < 30; ++tap) game.tap(play);
    game.settle();
    EXPECT_TRUE(isPlaying());
    // Thirty taps on the same spot must cost one heart, and the storage must already show it.
    EXPECT_EQ(game.readSavedGame()->Heart, HEART_MAX - 1);
    EXPECT_EQ(playerData().getAmount(BOOSTER), stock - 1);
}

TEST_F(StartCard, AChosenBoosterShowsItsMarkInPlaceOfItsStock) {
    ButtonBoosterItem& booster = *findAll<ButtonBoosterItem>(*card).front();
    // The first label in the button is the one that shows the stock.
    const CustomLabel& count = *findAll<CustomLabel>(booster).at(0);
    EXPECT_TRUE(booster.getEnable());
    EXPECT_FALSE(count.isVisible());
    // A second click takes the choice back, and the stock comes into view again.
    game.click(booster);
    EXPECT_FALSE(booster.getEnable());
    EXPECT_TRUE(count.isVisible());
    EXPECT_EQ(count.getText(), std::to_string(stock));
}

TEST_F(StartCard, ClosingBeforeTheClickArrivesChargesNothing) {
    game.tap(getActionButton(*card));
    // Ten frames after the tap the click has not yet taken effect, so the back key can still win.
    game.step(10);
    game.backKey();
    game.settle();
    EXPECT_FALSE(isPlaying());
    EXPECT_EQ(playerData().getHeart(), HEART_MAX);
    EXPECT_EQ(playerData().getAmount(BOOSTER), stock);
}

TEST_F(StartCard, WithNoHeartItStaysOpenAndChargesNothing) {
    playerData().addHeart(-HEART_MAX);
    playerData().setOSTime(game.getClock().now());
    game.click(getActionButton(*card));
    // An ASSERT, because the lines after it look into the card scene, which a started level would
    // have replaced.
    ASSERT_FALSE(isPlaying());
    EXPECT_NE(game.scene.find<ChooseLevelPopUp>(), nullptr);
    EXPECT_EQ(playerData().getAmount(BOOSTER), stock);
}

TEST(PauseMenu, ResumeTakesOnlyTheTouchesOnItsRoundFace) {
    CardGame game;
    const Vec2 middle = game.scene.open<PausePopUp>([](bool) {})->getPosition();
    // This point is about 71 from the card's position, outside the round face though inside a
    // square around it, so the tap goes to the music switch. The later one at (35, -35) is about
    // 49 away and resumes.
    game.tap(middle + Vec2{50, -50});
    game.settle();
    EXPECT_FALSE(playerData().getMusic());
    game.tap(middle + Vec2{35, -35});
    game.settle();
    EXPECT_FALSE(game.scene.find<PausePopUp>());
}

/// A level with no lesson, paused, with its quit confirmation open.
struct QuitCard : testing::Test {
    static constexpr int LEVEL = 5;

    QuitCard() {
        // The level has to get through its opening before the back key can bring up the pause
        // menu.
        game.runFor(10);
        game.backKey();
        // The first small button of the pause menu quits; the second, used further down, retries.
        game.tap(*findAll<ButtonNormalSmall>(*scene.find<PausePopUp>()).front());
        game.runFor(1);
    }

    TestGame game;
    // Initialized from the game, so it must stay declared after it.
    BaseScene& scene =
        game.show(std::make_unique<PlayLevelScene>(levelData().getLevelTable(LEVEL), BoosterTable{}));
};

TEST_F(QuitCard, TheBackKeyReturnsToTheMenuAndThenToPlay) {
    ASSERT_NE(scene.find<LoseHeartPopUp>(), nullptr);
    // Closes only the confirmation, which hands back to the pause menu; the second key then
    // resumes play. Neither may count as an abandonment.
    game.backKey();
    game.runFor(1);
    EXPECT_NE(dynamic_cast<PausePopUp*>(scene.getTopPopUp()), nullptr);
    game.backKey();
    EXPECT_EQ(scene.getTopPopUp(), nullptr);
    EXPECT_EQ(playerData().getLevelData(LEVEL)->abandonTimes, 0);
}

TEST_F(QuitCard, ConfirmingSavesOneAbandonmentAndLeavesTheLevel) {
    game.tap(getActionButton(*scene.getTopPopUp()));
    game.runFor(2);
    // Levels count from 1 and the saved records from 0, so level 5 is at index 4.
    EXPECT_EQ(game.readSavedGame()->LevelData[LEVEL - 1].abandonTimes, 1);
    EXPECT_EQ(dynamic_cast<PlayLevelScene*>(&game.getScene()), nullptr);
}

TEST_F(QuitCard, RetryAsksAsARetryAndThenOpensTheLevelsStartCardAgain) {
    // Goes back from the quit question to the pause menu, where the retry button is.
    game.backKey();
    game.runFor(1);
    game.tap(*findAll<ButtonNormalSmall>(*scene.find<PausePopUp>()).at(1));
    Node& card = game.waitFor<LoseHeartPopUp>();
    std::vector<std::string> lines;
    for (const CustomLabel* label : findAll<CustomLabel>(card)) lines.push_back(label->getText());
    EXPECT_THAT(lines, testing::Contains("Retry?"));
    game.tap(getActionButton(card));
    // Accepting leads to the start card of the level that was left, not of another one.
    EXPECT_EQ(game.waitFor<ChooseLevelPopUp>().getLevel(), LEVEL);
}

TEST(WinRecord, PaysForNewStarsOnlyAndKeepsTheBest) {
    TestGame game;
    const int coins = playerData().getCoin();
    // Records a win of level 1 and returns the outcome, whose third field is the coins paid.
    const auto win = [](int score, int stars, int shots) {
        PlayTally tally;
        tally.currentScore = score;
        tally.currentStar = stars;
        tally.useBubble = shots;
        return recordWin(1, tally);
    };
    playerData().addHeart(-4);
    recordLoss(1, {});
    EXPECT_THAT(win(1000, 1, 20), testing::FieldsAre(1000, true, 20, true));
    // Going from one star to three pays 90 on top of the 20 for the first. The next win brings no
    // new star and pays nothing, so the total below is 110.
    EXPECT_THAT(win(3000, 3, 30), testing::FieldsAre(3000, true, 90, false));
    EXPECT_THAT(win(3000, 1, 40), testing::FieldsAre(3000, false, 0, false));

    const GameData saved = *game.readSavedGame();
    EXPECT_EQ(saved.Coin, coins + 110);
    EXPECT_EQ(saved.Heart, 4);
    EXPECT_EQ(saved.CurrentLevel, 2);
    EXPECT_EQ(saved.LevelData[0].star, 3);
    // Fewest shots of the three wins. The average is (20 + 30 + 40) / 3 = 30, so the loss stays
    // out of it.
    EXPECT_EQ(saved.LevelData[0].bestStep, 20);
    EXPECT_EQ(saved.LevelData[0].averageStep, 30);
    // The loss and the first win; the two later wins no longer add to it.
    EXPECT_EQ(saved.LevelData[0].tryTimes, 2);
}

TEST(NoticeCards, AnInstructionIsShownOnceAndLeadsOnWhenItHasGone) {
    CardGame game;
    const InstructionCard card = InstructionData::getItemCard(Goods::ZHADAN);
    int followUps = 0;
    ASSERT_TRUE(game.scene.instructionPopUpStart(card, [&] { ++followUps; }));
    game.settle();
    game.click(getActionButton(*game.scene.getTopPopUp()));
    EXPECT_EQ(followUps, 1);
    // Refused the second time, so no card is opened and the tap below reaches the scene.
    EXPECT_FALSE(game.scene.instructionPopUpStart(card));
    game.tap(screenCenter());
    EXPECT_EQ(game.scene.touches, 1);
}

TEST(NoticeCards, AnItemOrABoosterCardPromisesTwoAndAGoalOrBubbleCardDoesNot) {
    CardGame game;
    const auto promisesTwo = [&](const InstructionCard& card) {
        // Opened directly rather than through instructionPopUpStart, so the rule of showing a card
        // once plays no part.
        Node& shown = *game.scene.open<InstructionPopUp>(game.scene, card);
        const auto labels = findAll<CustomLabel>(shown);
        shown.remove();
        return std::ranges::any_of(labels, [](const CustomLabel* label) { return label->getText() == "X2"; });
    };
    using namespace InstructionData;
    for (const auto& [table, isOfGoods] : {std::pair{getPlayItemTable(), true},
                                           {getBoosterItemTable(), true},
                                           {getLevelTable(), false},
                                           {getSpeBubbleTable(), false}}) {
        for (const InstructionCard& card : table) EXPECT_EQ(promisesTwo(card), isOfGoods) << card.Title;
    }
}

TEST(NoticeCards, LostGemsArePaidAtOnceAndOneRowAtATime) {
    CardGame game;
    const int gems = playerData().getDiamond();
    game.scene.addDiamondPopUpStart(7, 1);
    game.scene.addDiamondPopUpStart(10, 4);
    // Read without letting the cards settle: the payment may not wait for a card to be closed. The
    // two calls together add 10 gems and leave a single entry in Message.
    EXPECT_EQ(game.readSavedGame()->Diamond, gems + 10);
    EXPECT_THAT(game.readSavedGame()->Message, testing::ElementsAre(1));
}

TEST(NoticeCards, RatingAsksOnceAndPaysOnlyForTheRateButton) {
    for (const bool rates : {true, false}) {
        CardGame game;
        const int gems = playerData().getDiamond();
        game.scene.rateMePopUpStart();
        game.settle();
        const Node& card = *game.scene.getTopPopUp();
        game.click(rates ? getActionButton(card) : getCloseButton(card));
        // Closing the card also counts as an answer, so the player is not asked again.
        EXPECT_TRUE(game.readSavedGame()->NoRate);
        game.leaveFor(10);
        // Coming back a second time must not pay again; the total would be 16 gems more instead of
        // 8.
        game.leaveFor(10);
        EXPECT_EQ(playerData().getDiamond(), gems + (rates ? 8 : 0));
    }
}

TEST(NoticeCards, ARatingCardThatWasOpenWhenTheRewardCameDoesNotPayAgain) {
    CardGame game;
    game.scene.rateMePopUpStart();
    game.click(getActionButton(game.waitFor<PopUp>()));
    // Opens another rating card after the first was accepted but before its reward has come. Its
    // button is pressed only once the 8 gems are paid, and must add nothing.
    game.scene.rateMePopUpStart();
    game.leaveFor(10);
    game.click(getActionButton(game.waitFor<PopUp>()));
    game.leaveFor(10);
    EXPECT_EQ(playerData().getDiamond(), 8);
}

}  // namespace
}  // namespace hexwick
