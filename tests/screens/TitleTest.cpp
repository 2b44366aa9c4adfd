/*
 * Drives a whole game by taps, the back key and game time to check the title screen and the
 * settings fan. Each case builds its own RoadGame, and playerData() and engine() are used only
 * once that game exists. Most cases reach the title through returnToTitle(), then look at the
 * nodes on the screen, the calls made to the host or the saved game. Animations are checked by
 * stepping the game and noting when a node reaches a known place.
 */
#include "RoadFixture.h"
#include "app/data/LostDiamondData.h"
#include "app/scenes/EndlessScene.h"
#include "app/scenes/MainScene.h"
#include "app/utils/AudioEx.h"
#include "app/views/button/ButtonBoard.h"
#include "app/views/popUp/RateMePopUp.h"

namespace hexwick {
namespace {

// Tapped by its place on the screen, so it has to follow the title's layout.
constexpr Vec2 ENDLESS_BUTTON{240, 120};

// Runs on for a second after the change of scene, because callers look for cards, gems and banner
// calls straight afterwards.
void returnToTitle(RoadGame& game) {
    game.getApp().enterMainScene();
    game.runFor(1);
}

TEST(Title, LeadsToTheRushesAndBackAndThenSavesAndQuits) {
    RoadGame game({.run = true});
    game.runFor(1);
    EXPECT_TRUE(isMusicPlaying());
    game.tap(ENDLESS_BUTTON);
    game.runFor(1.5);
    ASSERT_TRUE(game.isIn<EndlessScene>());
    game.backKey();
    game.runFor(1);
    ASSERT_TRUE(game.isIn<MainScene>());

    playerData().addCoin(5);
    game.backKey();
    EXPECT_TRUE(engine().isExiting());
    // A new player has 1000 coins, so 1005 shows that the 5 added above reached the save.
    EXPECT_EQ(game.readSavedGame().value().Coin, 1005);
}

TEST(Title, HidesTheBannerThatTheMenusShow) {
    RoadGame game;
    const auto lastAd = [&game] {
        const auto& calls = game.getHostCalls();
        // Searches from the newest call backwards, so other host calls in between do not matter.
        // With no banner call at all the result is empty and matches neither expectation.
        const auto ad = std::ranges::find_if(
            calls.rbegin(), calls.rend(), [](const std::string& call) { return call.ends_with("Banner"); });
        return ad == calls.rend() ? std::string() : *ad;
    };
    game.visitMap(1);
    EXPECT_EQ(lastAd(), "showAdBanner");
    returnToTitle(game);
    EXPECT_EQ(lastAd(), "hideAdBanner");
    game.getApp().enterEndlessScene({});
    game.runFor(1);
    EXPECT_EQ(lastAd(), "showAdBanner");
    returnToTitle(game);
    EXPECT_EQ(lastAd(), "hideAdBanner");
}

TEST(Title, AsksForARatingFromLevelSixUntilItIsClosedOnce) {
    RoadGame game({.platform = Platform::Android});
    playerData().setCurrentLevel(5);
    returnToTitle(game);
    EXPECT_FALSE(game.find<RateMePopUp>());

    playerData().setCurrentLevel(6);
    returnToTitle(game);
    ASSERT_TRUE(game.find<RateMePopUp>());
    game.backKey();
    game.runFor(1);
    // The back key must be used up by the card; on the bare title it would quit the game.
    EXPECT_FALSE(engine().isExiting());
    returnToTitle(game);
    EXPECT_FALSE(game.find<RateMePopUp>());

    // The fan still offers the card, and its reward, until the player has rated.
    const auto& fan = *game.find<ButtonBoard>();
    game.click(fan);
    // On the title the last button of the fan is the one for rating; on the map the last one leads
    // to the title.
    game.click(*findAll<ButtonBaseGuoDong>(fan).back());
    game.click(getActionButton(game.waitFor<RateMePopUp>()));
    game.leaveFor(10);
    game.click(*findAll<ButtonBaseGuoDong>(fan).back());
    EXPECT_FALSE(game.find<RateMePopUp>());
    // One call comes from the card's button, the other straight from the fan, which no longer
    // opens the card.
    EXPECT_EQ(std::ranges::count(game.getHostCalls(), "rateUs"), 2);
}

// A save that holds the first row as paid is owed only the second.
TEST(Title, PaysBackOneLossOfGemsAVisit) {
    for (const bool firstPaid : {false, true}) {
        RoadGame game({.deviceId = std::string(LostDiamondData::getData().front().DeviceId)});
        if (firstPaid) playerData().setMessage(1);
        // Expected totals after each visit. Unpaid, the rows add 10 and then 15, giving 10 and 25,
        // and the third visit adds nothing. With the first row paid, only the 15 comes.
        for (const int gems : firstPaid ? std::vector{15, 15} : std::vector{10, 25, 25}) {
            returnToTitle(game);
            EXPECT_EQ(playerData().getDiamond(), gems) << firstPaid;
        }
    }
}

// The second item starts at the ninth point of its orbit. The two after it are these, drawn up from the
// bottom of an 800-point screen, the tenth at 0.75 less nine times 0.0375 and the eleventh smaller again.
TEST(Title, ItsItemsCircleOnePointOfTheirOrbitEveryThreeTenthsOfASecond) {
    RoadGame game;
    returnToTitle(game);
    const auto items = findAll<Sprite>(game.getScene());
    const auto second = std::ranges::find_if(
        items, [](const Sprite* item) { return item->shows("mainScene/mainscene_item_2.png"); });
    ASSERT_NE(second, items.end());
    const Sprite& item = **second;
    const auto arrive = [&](Vec2 point) {
        // A full round takes 24 times 0.3 s, or 7.2 s, so 8 s reaches any point of the orbit. Each
        // call goes on from where the last one stopped, so the order of the calls matters.
        EXPECT_TRUE(game.runUntil([&] { return distance(item.getPosition(), point) < 1e-6; }, 8));
        return game.getSeconds();
    };
    constexpr Vec2 TENTH{386, 800 - 398};
    constexpr Vec2 ELEVENTH{388, 800 - 372};
    const double first = arrive(TENTH);
    EXPECT_NEAR(item.getScale().x, 0.75 - 9 * 0.0375, 1e-6);
    EXPECT_NEAR(arrive(ELEVENTH) - first, 0.3, 1e-6);
    EXPECT_NEAR(item.getScale().x, 0.75 - 10 * 0.0375, 1e-6);
    EXPECT_NEAR(arrive(TENTH) - first, 24 * 0.3, 1e-6);
}

// Each button sets off a tenth of a second after the one before it, overshoots, and is at rest 0.75 s
// after it set off.
TEST(SettingsFan, FansOutItsButtonsATenthOfASecondApart) {
    RoadGame game;
    returnToTitle(game);
    const auto& fan = *game.find<ButtonBoard>();
    const auto leaves = findAll<ButtonBaseGuoDong>(fan);
    ASSERT_EQ(leaves.size(), 4U);
    std::vector<std::optional<double>> setOff(4), atRest(4);
    std::vector<bool> overshot(4);
    game.tap(fan.getPosition());
    ASSERT_TRUE(game.runUntil(
        [&] {
            for (std::size_t k = 0; k < leaves.size(); ++k) {
                // A button's position is relative to the fan, so its length is the distance
                // travelled from the centre.
                const double out = leaves[k]->getPosition().length();
                if (!setOff[k] && out > 0) setOff[k] = game.getSeconds();
                overshot[k] = overshot[k] || out > 145 - 1e-6;
                // A button passes 120 on its way out as well, so that distance counts as rest only
                // after the overshoot to 145 has been seen.
                if (!atRest[k] && overshot[k] && std::abs(out - 120) < 1e-6) atRest[k] = game.getSeconds();
            }
            return std::ranges::all_of(atRest, [](const auto& seen) { return seen.has_value(); });
        },
        3));
    // The assertion above guarantees every rest time, and with it every start time, since a button
    // must have moved before it can overshoot.
    for (std::size_t k = 0; k < leaves.size(); ++k) {
        // Times are seen only at whole steps, so a difference between two of them can be about one
        // step off.
        EXPECT_NEAR(*setOff[k] - *setOff[0], 0.1 * static_cast<double>(k), 1.5 * STEP_TIME) << k;
        EXPECT_NEAR(*atRest[k] - *setOff[k], 0.75, 1.5 * STEP_TIME) << k;
    }
}

TEST(SettingsFan, EndsOpenOrFoldedHoweverFastItIsPressed) {
    for (const int presses : {0, 1, 2, 3, 4}) {
        RoadGame game;
        returnToTitle(game);
        const auto& fan = *game.find<ButtonBoard>();
        for (int press = 0; press < presses; ++press) {
            game.tap(fan.getPosition());
            // Shorter than the 1.05 s that the whole fan needs to open (0.3 s until the last
            // button starts, then 0.75 s), so the next tap lands while buttons are still moving.
            game.runFor(0.7);
        }
        game.runFor(2);
        // Every tap must count, even one made in mid-movement: three leave the fan open, four
        // leave it folded.
        const bool isOpen = presses % 2 == 1;
        for (const Node* leaf : findAll<ButtonBaseGuoDong>(fan)) {
            EXPECT_EQ(leaf->isVisible(), isOpen) << presses;
            EXPECT_NEAR(leaf->getPosition().length(), isOpen ? 120 : 0, 1e-6) << presses;
        }
    }
}

TEST(SettingsFan, SwitchesTheMusicAndTheSoundAndLeadsFromTheMapToTheTitle) {
    RoadGame game;
    game.visitMap(3);
    const auto& fan = *game.find<ButtonBoard>();
    const auto leaves = findAll<ButtonBaseGuoDong>(fan);
    game.click(fan);
    // Music is on at first, so the first click turns it off and the second on again. Each click
    // must reach the save at once.
    for (const bool isOn : {false, true}) {
        game.click(*leaves.front());
        EXPECT_EQ(isMusicPlaying(), isOn);
        EXPECT_EQ(game.readSavedGame().value().Music, isOn);
    }
    game.click(*leaves.at(1));
    EXPECT_TRUE(isMusicPlaying());
    const GameData saved = game.readSavedGame().value();
    EXPECT_FALSE(saved.Sound);
    EXPECT_TRUE(saved.Music);
    // The menu music goes on into the title, and starts again from its top on the map.
    const int starts = game.getAudio().getMusicStarts();
    game.click(*leaves.back());
    EXPECT_TRUE(game.isIn<MainScene>());
    EXPECT_EQ(game.getAudio().getMusicStarts(), starts);
    game.visitMap(3);
    EXPECT_EQ(game.getAudio().getMusicStarts(), starts + 1);
}

}  // namespace
}  // namespace hexwick
