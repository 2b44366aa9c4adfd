/*
 * Lays out the play field in fixed layers and runs the pause menu and fever time for the scenes
 * built on it. `setUpNormalElement` makes the nodes that `startLauncher` then loads, so it has to
 * be called first. Fever time starts in two steps: `startHeroMode` only asks the bubble shooter,
 * while `heroModeAnimation` puts up the backdrop, sets the flag and tells the score keeper.
 * `endHeroMode` passes the end on to score keeper, shooter and backdrop alike.
 */
#include "app/scenes/BasePlayScene.h"

#include "app/model/Motions.h"
#include "app/utils/AudioEx.h"
#include "app/views/playLevelScene/AimingLine.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/HeroMode.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/ScoreBase.h"
#include "app/views/popUp/PausePopUp.h"
#include "app/views/teachNode/BaseTeachNode.h"

namespace hexwick {
namespace {

constexpr int BG_ZODER = 0;
constexpr int HERO_MODE_ZORDER = 100;
constexpr int AIMING_LINE_ZORRDER = 500;
// The physics world at 700 lies between the two tong sprites, 690 behind it and 750 in front, so
// whatever it draws passes behind the front one.
constexpr int TONG_ZORDER = 690;
constexpr int PHYSICAL_WORLD_NODE_ZORDER = 700;
constexpr int TONG_QIAN_ZORDER = 750;
constexpr int CONTROL_ITEM_ZORDER = 800;
constexpr int HERO_TITLE_ZORDER = 1100;
constexpr Vec2 HERO_TITLE_POSITION{240, 500};

Placement standingAt(double y, int z) {
    return {.at = {screenCenter().x, y}, .z = z, .anchor = Anchor::BOTTOM};
}

}  // namespace

BasePlayScene::BasePlayScene(const BoosterTable& boosters, double musicDelay) : HudScene(boosters) {
    holdAtlas("plist/animation_normal.plist");
    stopMusic();
    after(musicDelay, [] {
        // The pause menu's switch may have started it already.
        if (!isMusicPlaying()) playMusic(AudioMusicName::bgmPlay);
    });
}

void BasePlayScene::setUpBg(int number) {
    removeIfAny(bg);
    bg = add<Sprite>(standingAt(0, BG_ZODER), "bg/level_bg_" + std::to_string(number) + ".png");
}

void BasePlayScene::setUpNormalElement() {
    physicalWorldNode = add<PhysicalWorldNode>({.z = PHYSICAL_WORLD_NODE_ZORDER}, getPhysicsWorld(), *this);
    add<Sprite>(standingAt(-15, TONG_QIAN_ZORDER), "playLevelScene/tong_qian.png");
    add<Sprite>(standingAt(83, TONG_ZORDER), "playLevelScene/tong.png");
    aimingLine = add<AimingLine>({.z = AIMING_LINE_ZORRDER}, *this);
    controlItem = add<ControlItem>({.z = CONTROL_ITEM_ZORDER}, *this);
    setAllTouchEnabled(false);
}

void BasePlayScene::startLauncher() {
    physicalWorldNode->initialZhangYu();
    controlItem->getBubbleShooter().initial(gameConfig.shootBubbleNumber, true);
}

// A tutorial holds the pause button back as it holds the back key: it points through to the play, and under
// it the menu would take the taps that it asks for.
void BasePlayScene::pausePopUpStart() {
    if (getTopPopUp() || find<BaseTeachNode>()) return;
    // `open` answers null while a card of the same kind is up. The test above has ruled that out,
    // so the result can be used directly.
    open<PausePopUp>([this](bool isRetry) { quitPopUpStart(isRetry); })->setCloseFunc([this] {
        onPauseClosed();
    });
    onPauseOpened();
}

void BasePlayScene::startHeroMode() {
    // Tests the backdrop's handle and not `heroModeOn`, so a new fever time also has to wait until
    // the last one's backdrop has faded away.
    if (!heroMode) controlItem->getBubbleShooter().startHeroMode();
}

void BasePlayScene::heroModeAnimation() {
    playSound(AudioSoundName::heroMode);
    startHeroModeTitleAnimation();
    heroMode = add<HeroMode>({.z = HERO_MODE_ZORDER});
    heroMode->startAnimation();
    heroModeOn = true;
    score->startHeroMode();
}

void BasePlayScene::startHeroModeTitleAnimation() {
    // Runs once the title has flown off, at least 0.5 + 0.7 + 0.1 = 1.3 seconds after the start.
    // Fever time may be over by then and its backdrop gone, hence the test of the handle.
    const Callback livenBackdrop = [this] {
        if (!heroMode) return;
        heroMode->startWave();
        heroMode->startFishItem();
        heroMode->startBgItem();
    };
    add<Sprite>({.at = HERO_TITLE_POSITION, .z = HERO_TITLE_ZORDER, .scale = 5, .opacity = 0},
                T_LANG() + "heromode_title.png")
        .run(sequence(wait(0.5), stampIn(), wait(0.7), shake(), spawn(scaleTo(0.1, 10, 2), fadeOut(0.1)),
                      call(livenBackdrop), removeSelf()));
}

void BasePlayScene::endHeroMode() {
    // Reads and clears the flag in one step, so a second call changes nothing. The flag is set
    // only after the backdrop has been made.
    if (!std::exchange(heroModeOn, false)) return;
    score->endHeroMode();
    controlItem->getBubbleShooter().endHeroMode();
    heroMode->endHeroMode();
}

}  // namespace hexwick
