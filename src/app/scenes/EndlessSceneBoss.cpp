/*
 * Runs what lies between two bosses: a chest after the win, then a wave that hides the change of
 * background. `gameWin` leads through the chest card to `enterNewEndlessLevel`, and `onBoardBuilt`
 * leads through the wave to `startBoard`. Each chain has to reach its last call, or the run stands
 * still.
 */
#include "app/scenes/EndlessSceneBoss.h"

#include "app/data/EndlessData.h"
#include "app/model/AnimationFrame.h"
#include "app/utils/AudioEx.h"
#include "app/views/endlessScene/TreasurePopUp.h"
#include "engine/render/FrameCache.h"

namespace hexwick {
namespace {

constexpr double CHEST_DELAY = 1;
constexpr int WAVE_ZORDER = 801;
constexpr int WAVE_FRAMES = 15;
constexpr int COVERING_FRAME = 13;  // By now the wave hides the whole background.
constexpr double WAVE_FRAME_TIME = 0.12;
constexpr double WAVE_FADE_TIME = 1.5;

}  // namespace

EndlessSceneBoss::EndlessSceneBoss(const BoosterTable& boosters)
    : BaseEndlessTimeScene(EndlessMode::BOSSRUSH, boosters) {
    holdAtlas("plist/endless_boss.plist");
    holdAtlas("plist/level_boss.plist");
}

double EndlessSceneBoss::getLevelTime() const {
    return EndlessData::getEndlessBossTable(getEndlessLevel()).Time;
}

void EndlessSceneBoss::onBoardBuilt() {
    // The first board has no beaten one before it to wash away, so it starts without the wave.
    if (getEndlessLevel() == 1) return startBoard();
    sceneChangeAnimation();
}

void EndlessSceneBoss::gameWin() {
    after(CHEST_DELAY, [this] { treasurePopUpStart(); });
}

void EndlessSceneBoss::treasurePopUpStart() {
    // The chest card stays up as long as the player likes, so the count-down must not run under
    // it.
    stopPlay();
    open<TreasurePopUp>(*this, getEndlessLevel(), [this](Reward reward) {
        // The reward is credited through the pick callback, while the next level waits for the
        // card to close.
        winReward(reward);
    })->setCloseFunc([this] { enterNewEndlessLevel(); });
}

void EndlessSceneBoss::sceneChangeAnimation() {
    playSound(AudioSoundName::endlessWave);
    auto& wave =
        AnimationFrame::createSingleAnimation(*this, {.frameName = "animation_endless_wave",
                                                      .frameTable = AnimationFrame::upTo(WAVE_FRAMES),
                                                      .duration = WAVE_FRAME_TIME,
                                                      .position = screenCenter(),
                                                      .zorder = WAVE_ZORDER,
                                                      .scale = 2,
                                                      .isRemove = false});
    // Fires at 13 * 0.12 = 1.56 seconds, when the swap can't be seen. The wave's frames end at 1.8
    // seconds, and the fade then shows the new background.
    after(COVERING_FRAME * WAVE_FRAME_TIME, [this] {
        setUpRandomBg();
        engine().frames().purge();
    });
    wave.run(sequence(wait(WAVE_FRAMES * WAVE_FRAME_TIME), sceneChangeFadeAnimation()));
}

Action EndlessSceneBoss::sceneChangeFadeAnimation() {
    // Play starts only after the full fade, about 3.3 seconds after the wave began.
    return sequence(fadeOut(WAVE_FADE_TIME), call([this] { startBoard(); }), removeSelf());
}

}  // namespace hexwick
