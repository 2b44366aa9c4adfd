/*
 * Drives the app's buttons with a simulated finger and checks when they click, sound, animate and
 * save, and what they draw. The fixture puts a button at a fixed point with a handler that counts
 * clicks; tests then touch it and run game time forward. Most waits are deliberate: a normal
 * button clicks only after its bounce and ignores touches for a while, so the figures below
 * bracket those moments and have to move with the animations.
 */
#include "app/string/CustomLabel.h"
#include "app/utils/AudioEx.h"
#include "app/views/button/ButtonAdd.h"
#include "app/views/button/ButtonArrow.h"
#include "app/views/button/ButtonChange.h"
#include "app/views/button/ButtonClick.h"
#include "app/views/button/ButtonImage.h"
#include "app/views/button/ButtonImageWordGuoDong.h"
#include "engine/widgets/PagedStrip.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

using testing::ElementsAre;

constexpr Vec2 INSIDE{240, 400};
// Far enough from INSIDE that a finger here is off a button placed there.
constexpr Vec2 OUTSIDE{240, 600};
constexpr const char* PLATE = "#button_bg_yellow.png";
// Bare names, as ButtonChangeParams and ButtonClickParams are given them. Where a picture needs
// the leading '#' that PLATE has, the test adds it.
constexpr const char* ON = "popup_pause_button_icon_sound_on.png";
constexpr const char* OFF = "popup_pause_button_icon_sound_off.png";

class Buttons : public testing::Test {
protected:
    template <class T, class Params>
    T& place(Params params) {
        // Set on the local copy of the parameters, so it replaces an onClick that a test passes
        // in.
        params.onClick = [this] { ++clicks; };
        return game.getScene().add<T>({.at = INSIDE}, params);
    }

    template <class T>
    T& placePlate(bool firstClick = false) {
        return place<T>(ButtonNormalParams{.bgImage = PLATE, .firstClick = firstClick});
    }

    // One second outlasts the bounce and the longest lock-out tested here, 0.78 s, so the next
    // click() finds the button ready.
    void click(const Node& button) {
        game.tap(button);
        game.runFor(1);
    }

    int countSounds() { return game.countPlayed(AudioSoundName::buttonClick); }

    TestGame game;
    int clicks = 0;
};

TEST_F(Buttons, ShrinkUnderTheFingerAndClickAfterTheBounce) {
    auto& button = placePlate<ButtonNormalSmall>();
    game.press(INSIDE);
    // The sound belongs to the press: the finger is still down here.
    EXPECT_EQ(countSounds(), 1);
    game.runFor(0.5);
    EXPECT_NEAR(button.getScale().x, 0.85, 1e-9);

    game.release(INSIDE);
    game.runFor(0.33);
    // The two checks bracket the click between 0.33 s and 0.40 s after the lift, when the button
    // is back at full size.
    EXPECT_EQ(clicks, 0);
    game.runFor(0.07);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(button.getScale().x, 1, 1e-9);
}

TEST_F(Buttons, LetTouchesThroughDuringTheLockOut) {
    int touchesBelow = 0;
    // Added before the buttons, so it lies beneath them and hears just the touches that they let
    // through.
    auto& below = game.getScene().add({.at = INSIDE}, Size{50, 50});
    below.setTouchHandler(
        [&](const Touch& touch) { return touchesBelow += touch.phase == TouchPhase::Began; });

    // The second tap comes 0.07 s before the given time, at 0.61 s for 0.68, and has to land on
    // the node below. After another 0.05 s of game time the button takes touches again. So two
    // clicks are counted, from the first and the third tap, and one touch below.
    const auto expectLockOut = [&](Node& button, double seconds) {
        clicks = touchesBelow = 0;
        game.tap(INSIDE);
        game.runFor(seconds - 0.07);
        game.tap(INSIDE);
        EXPECT_EQ(touchesBelow, 1);
        game.runFor(0.05);
        click(button);
        EXPECT_EQ(touchesBelow, 1);
        EXPECT_EQ(clicks, 2);
        // The next button goes to the same spot, so this one has to make way.
        button.remove();
    };
    expectLockOut(placePlate<ButtonNormalSmall>(), 0.68);
    expectLockOut(placePlate<ButtonNormalGuoDong>(), 0.78);
    // Clicking at the lift doesn't shorten the lock-out.
    expectLockOut(placePlate<ButtonNormalGuoDong>(true), 0.78);
}

TEST_F(Buttons, ClickAtTheLiftWithFirstClick) {
    placePlate<ButtonNormalGuoDong>(true);
    game.tap(INSIDE);
    EXPECT_EQ(clicks, 1);
    game.runFor(1);
    // The end of the bounce must not add a second click to the one at the lift.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, SpringBackWithoutAClickHoweverTheFingerLeaves) {
    auto& button = placePlate<ButtonNormalGuoDong>();
    // In turn: sliding off and back on before the lift, lifting outside, leaving the game with the
    // finger still down, and switching the button off under the finger. The first shows that
    // coming back doesn't revive a press.
    const Callback waysOut[] = {
        [&] { game.moveFinger(OUTSIDE), game.moveFinger(INSIDE), game.release(INSIDE); },
        [&] { game.release(OUTSIDE); },
        [&] { game.leaveFor(1); },
        [&] { button.setTouchEnabled(false), game.release(INSIDE); },
    };
    // The ways share one button, so each has to leave it fit for the next press. Switching it off
    // stays last, because nothing switches it on again.
    for (const Callback& leave : waysOut) {
        game.press(INSIDE);
        game.runFor(0.5);
        leave();
        game.runFor(1);
        EXPECT_NEAR(button.getScale().x, 1, 1e-9);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, KeepTheRectangleTheyHadBeforeShrinking) {
    // One unit inside the left edge at full size. A button 100 wide that shrinks to 0.85 draws
    // that edge 7.5 further in, so the finger is then beside the picture but still inside the
    // original rectangle.
    const Vec2 edge{placePlate<ButtonNormalSmall>().getTouchRect().x + 1, INSIDE.y};
    game.press(edge);
    game.runFor(0.5);
    // Moving to the same place makes the button judge the finger again while it is shrunk.
    game.moveFinger(edge);
    game.release(edge);
    game.runFor(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, FinishAClickWhenSwitchedOffButNotWhenRemoved) {
    auto& button = placePlate<ButtonNormalSmall>();
    game.tap(INSIDE);
    // The finger has lifted, but the click is still waiting for the bounce to end. Switching off
    // stops new touches, not that click.
    button.setTouchEnabled(false);
    game.runFor(1);
    EXPECT_EQ(clicks, 1);

    button.setTouchEnabled(true);
    game.tap(INSIDE);
    // Removal drops the waiting click, so the count stays at the 1 from before.
    button.remove();
    game.runFor(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, WobbleWhileIdleButNotUnderAFingerNorWhenSmall) {
    auto& button = placePlate<ButtonNormalGuoDong>();
    const auto& small =
        game.getScene().add<ButtonNormalSmall>({.at = OUTSIDE}, ButtonNormalParams{.bgImage = PLATE});
    // A press scales both axes alike, so unequal scales can only come from the wobble.
    const auto isSquashed = [&] { return button.getScale().x != button.getScale().y; };
    // Together these two lines put the first wobble between 2.9 s and 3.1 s of idling.
    EXPECT_FALSE(game.runUntil(isSquashed, 2.9));
    EXPECT_TRUE(game.runUntil(isSquashed, 0.2));
    game.runFor(0.1);
    // Checked while the large button is in its wobble; the small one keeps its plain scale.
    EXPECT_EQ(small.getScale(), (Vec2{1, 1}));

    game.press(INSIDE);
    // Five seconds is well past the idle wait, so it is the finger that holds the wobble back.
    EXPECT_FALSE(game.runUntil(isSquashed, 5));
    game.release(INSIDE);
    // The wait starts over at the lift and not at the end of the bounce, or the wobble would come
    // later than 3.1 s.
    EXPECT_FALSE(game.runUntil(isSquashed, 2.9));
    EXPECT_TRUE(game.runUntil(isSquashed, 0.2));

    // A finger that slides off sets it waiting again, as a click does.
    game.press(INSIDE);
    game.runFor(0.5);
    game.moveFinger(OUTSIDE);
    // The wait runs from the moment the finger slides off, although it is still down.
    EXPECT_FALSE(game.runUntil(isSquashed, 2.9));
    EXPECT_TRUE(game.runUntil(isSquashed, 0.2));
    game.release(OUTSIDE);
}

TEST_F(Buttons, PicturesStandAtTheirOffsetsAndIconsTakeTheirScale) {
    const std::string on = std::string("#") + ON, off = std::string("#") + OFF;
    // Lists the position, scale and z of each sprite in the order findAll() meets them, which the
    // expectations below rely on.
    const auto pieces = [](const Node& button) {
        std::vector<std::tuple<Vec2, Vec2, int>> found;
        for (const Sprite* sprite : findAll<Sprite>(button))
            found.emplace_back(sprite->getPosition(), sprite->getScale(), sprite->getZ());
        return found;
    };
    // Here scale applies to the plate and the picture alike.
    EXPECT_THAT(
        pieces(place<ButtonNormalSmall>(ButtonNormalParams{.bgImage = PLATE, .mainImage = on, .scale = 0.8})),
        ElementsAre(std::tuple(Vec2{}, Vec2{0.8, 0.8}, 0), std::tuple(Vec2{}, Vec2{0.8, 0.8}, 0)));
    // iconScale reaches the two icons, while the plate stays at 1.
    EXPECT_THAT(pieces(place<ButtonDoubleGuoDong>(ButtonDoubleParams{.bgImage = PLATE,
                                                                     .firstImage = on,
                                                                     .first = {-20, 5},
                                                                     .secondImage = off,
                                                                     .second = {20, -5},
                                                                     .iconScale = 0.5})),
                ElementsAre(std::tuple(Vec2{}, Vec2{1, 1}, 0), std::tuple(Vec2{-20, 5}, Vec2{0.5, 0.5}, 0),
                            std::tuple(Vec2{20, -5}, Vec2{0.5, 0.5}, 0)));

    // The offset moves both pictures but not the plate, and the z values put the attached picture,
    // at 200, over the main one, at 100.
    EXPECT_THAT(
        pieces(place<ButtonChangeSmall>(ButtonChangeParams{.bgImage = "button_bg_yellow.png",
                                                           .mainImage = ON,
                                                           .attachImage = OFF,
                                                           .offset = {10, -4},
                                                           .scale = 0.9})),
        ElementsAre(std::tuple(Vec2{}, Vec2{0.9, 0.9}, 0), std::tuple(Vec2{10, -4}, Vec2{0.9, 0.9}, 100),
                    std::tuple(Vec2{10, -4}, Vec2{0.9, 0.9}, 200)));

    const auto& price = place<ButtonImageWordGuoDong>(ButtonImageWordParams{.bgImage = PLATE,
                                                                            .image = on,
                                                                            .first = {-40, 0},
                                                                            .word = "1",
                                                                            .second = {20, 0},
                                                                            .color = WordColor::GREEN,
                                                                            .attach = off,
                                                                            .third = {20, 2},
                                                                            .attachScale = {2, 1}});
    // Contains and not ElementsAre, because the glyphs of the word are sprites too. The attached
    // picture keeps a separate scale for each axis.
    EXPECT_THAT(pieces(price), testing::Contains(std::tuple(Vec2{20, 2}, Vec2{2, 1}, 10)));
    EXPECT_EQ(findAll<CustomLabel>(price).front()->getTextSize().height, 36);  // The green font's line.
}

TEST_F(Buttons, ATabClicksAtOnceAtEveryTap) {
    auto& tab = place<ButtonClick>(ButtonClickParams{.bgImageOne = "button_bg_yellow.png",
                                                     .bgImageTwo = "button_bg_blue.png",
                                                     .secondImageOne = ON,
                                                     .secondImageTwo = OFF});
    game.tap(INSIDE);
    // No time passes between the taps, so a tab has neither a bounce to wait for nor a lock-out.
    game.tap(INSIDE);
    EXPECT_EQ(clicks, 2);
    // A drag that begins on the tab and ends off it adds no click.
    game.drag(INSIDE, OUTSIDE);
    EXPECT_EQ(clicks, 2);

    // One call changes both pictures: the first sprite is the background and the last the picture
    // on it.
    tab.setBg(false);
    EXPECT_TRUE(findAll<Sprite>(tab).front()->shows("button_bg_blue.png"));
    EXPECT_TRUE(findAll<Sprite>(tab).back()->shows(OFF));
}

TEST_F(Buttons, TheSoundSwitchSilencesLaterTapsAndIsSaved) {
    auto& toggle = place<ButtonChangeSmall>(
        ButtonChangeParams{.name = SettingName::Sound, .mainImage = ON, .changeImage = OFF});
    click(toggle);
    EXPECT_TRUE(findAll<Sprite>(toggle).front()->shows(OFF));
    // Read back from the saved game, so the switch has been stored and not just set in memory.
    EXPECT_FALSE(game.readSavedGame().value().Sound);
    EXPECT_EQ(playSound(AudioSoundName::combo), std::nullopt);

    click(toggle);
    // The sound plays at the press, before the switch turns. The first press is heard because
    // sound was still on, the second, which turns it on again, is silent, and the third is heard,
    // which makes 2.
    EXPECT_EQ(countSounds(), 1);
    click(toggle);
    EXPECT_EQ(countSounds(), 2);
    EXPECT_EQ(clicks, 3);
}

TEST_F(Buttons, TheMusicSwitchStartsAndStopsTheScenesTrack) {
    // Switched off first, so that the request for a track leaves nothing playing and the button
    // starts out struck through.
    playerData().setMusic(false);
    playMusic(AudioMusicName::bgmPlay);
    auto& toggle = place<ButtonChangeGuoDong>(ButtonChangeParams{.name = SettingName::Music,
                                                                 .bgmMusic = AudioMusicName::bgmPlay,
                                                                 .mainImage = ON,
                                                                 .attachImage = OFF});
    // The attached picture is the last sprite. It shows while music is off.
    const Sprite& strike = *findAll<Sprite>(toggle).back();
    EXPECT_FALSE(isMusicPlaying());
    EXPECT_TRUE(strike.isVisible());

    click(toggle);
    EXPECT_EQ(game.getAudio().getMusic(), "audio/bgm_play.wav");
    EXPECT_FALSE(strike.isVisible());
    click(toggle);
    EXPECT_FALSE(isMusicPlaying());
}

TEST_F(Buttons, ArrowsTurnAPageAndOnlySoundAtTheEnds) {
    auto& strip = game.getScene().add<PagedStrip>({.at = OUTSIDE}, Size{300, 100}, 3);
    // Six cells at three to a page make two pages, numbered from 1.
    for (int i = 0; i < 6; ++i) strip.addCell();
    const auto& left = game.getScene().add<ButtonArrow>({.at = {60, 400}}, strip, ButtonDirection::LEFT);
    const auto& right = game.getScene().add<ButtonArrow>({.at = {420, 400}}, strip, ButtonDirection::RIGHT);

    std::vector<int> pages;
    // From page 1: left stays at 1, right goes to 2, right again stays at 2, and left returns to
    // 1. The two presses at an end turn nothing but still sound, hence four sounds.
    for (const ButtonArrow* arrow : {&left, &right, &right, &left}) {
        click(*arrow);
        pages.push_back(strip.getPage());
    }
    EXPECT_THAT(pages, ElementsAre(1, 2, 2, 1));
    EXPECT_EQ(countSounds(), 4);
    EXPECT_TRUE(findAll<Sprite>(left).front()->shows("#button_booster_arrow_left.png"));
    EXPECT_TRUE(findAll<Sprite>(right).front()->shows("#button_booster_arrow_right.png"));
}

TEST_F(Buttons, ADisabledPlusIsSilent) {
    auto& plus = game.getScene().add<ButtonAdd>({.at = INSIDE}, [this] { ++clicks; });
    const Sprite& look = *findAll<Sprite>(plus).front();
    EXPECT_TRUE(look.shows("#button_add_1.png"));
    plus.setEnabled(false);
    EXPECT_TRUE(look.shows("#button_add_2.png"));
    // This click must neither sound nor count, so the single click at the end comes from the
    // enabled button.
    click(plus);
    EXPECT_EQ(countSounds(), 0);
    plus.setEnabled(true);
    click(plus);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hexwick
