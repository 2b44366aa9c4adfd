/*
 * Builds the card of a won level and sets three things going on their own clocks. Each earned star
 * drops after its own wait, the score counts up frame by frame once COUNT_DELAY has passed, and a
 * sound plays when the entrance ends. The count finishes by adding the record badge where it is
 * due and switching off its own updates. The coins and the heart are only displayed here;
 * recordWin() is what pays them.
 */
#include "app/views/popUp/WinPopUp.h"

#include "app/model/Motions.h"
#include "app/utils/AudioEx.h"
#include "app/views/popUp/Celebration.h"

namespace hexwick {
namespace {

constexpr double COUNT_DELAY = 0.5;
constexpr Vec2 SCORE_POSITION{0, 16};

struct StarDrop {
    double wait;
    double scale;
    AudioSoundName sound;
};

// One entry for each star, in the order of their index. The waits are 0.3 apart, so the stars come
// down one after another, and the middle one ends larger than its neighbours.
constexpr std::array<StarDrop, 3> STAR_DROPS{{{0.5, 0.81, AudioSoundName::popUpAddStar1},
                                              {0.8, 1, AudioSoundName::popUpAddStar2},
                                              {1.1, 0.81, AudioSoundName::popUpAddStar3}}};

}  // namespace

WinPopUp::WinPopUp(CardHost& scene, int level, const PlayTally& tally, const WinRecord& win,
                   Callback onContinue)
    : BaseHengNormalPopUp(scene, {430, 580}),
      currentScore(tally.currentScore),
      isBestScore(win.isBestScore),
      labelCurrentScore(add<CustomLabel>({.at = SCORE_POSITION, .z = 100}, AllFont::Yellow_Blue, 0)) {
    setUpTitleTwo(level);
    setUpClose();
    setUpMainBgImage({0, 60});
    setUpMainImage("popUp/win_main_image.png", {0, 60});
    // The score label already exists, as a reference member has to be bound in the initialiser
    // list. Its z of 100 against 50 keeps it in front of this plate, although the plate is added
    // later.
    add<Sprite>({.at = SCORE_POSITION, .z = 50}, "#popup_bg_score.png");
    setUpRewardLane(win);
    setUpStars(0);
    for (int star = 0; star < tally.currentStar; ++star) dropStar(star);
    addIconButton(
        "continue", -230, [this, onContinue = std::move(onContinue)] { leave(onContinue); }, -60);

    after(COUNT_DELAY, [this] { scheduleUpdate(); });
    nodeStartAnimation({.onComplete = [this] {
        playSound(isBestScore ? AudioSoundName::popUpWinBreakRecord : AudioSoundName::popUpWinNormal);
    }});
}

void WinPopUp::setUpRewardLane(const WinRecord& win) {
    addLine(-70);
    addNarrowLabel(AllFont::Instruction_Big, _i18n("Best Score") + " " + std::to_string(win.bestScore),
                   {0, -95});
    addNarrowLabel(AllFont::Instruction_Small, _i18n("Rewards"), {-90, -140});
    add<Sprite>({.at = {-5, -140}}, "#icon_coin.png");
    add<CustomLabel>({.at = {45, -140}}, AllFont::Instruction_Small, win.coin);
    add<Sprite>({.at = {95, -140}}, "#button_icon_heart.png");
    addNarrowLabel(AllFont::Instruction_Small, std::to_string(HEARTS_FOR_A_WIN), {135, -140});
    addLine(-170);
}

// The index runs from 0 to 2; at() throws for anything higher, so a tally must not carry more than
// 3 stars.
void WinPopUp::dropStar(std::size_t index) {
    // The sound is played later through this reference, which works because it refers to the
    // constant table. A local copy would be gone by then.
    const StarDrop& drop = STAR_DROPS.at(index);
    const Vec2 place = *STAR_PLACES.at(index).at;
    const auto sparkle = [this, place](const char* name) {
        return call([=, this] { startParticles(*this, name, place); });
    };
    // With opacity 0 the star is unseen during its wait, and it starts at ten times its size so
    // that it can shrink into place.
    add<Sprite>(
        {.at = place, .z = 100, .scale = 10, .rotation = STAR_PLACES.at(index).rotation, .opacity = 0},
        "#popup_star_big.png")
        .run(sequence(wait(drop.wait), call([&drop] { playSound(drop.sound); }), stampIn(0.3, drop.scale),
                      sparkle("star_1_yellow"), wait(0.4), sparkle("star_2_yellow")));
}

// The badge and the stop come one frame after the count has reached the score. A score of 0 skips
// the counting and gets there on the first frame. Without the stop the badge would be added again
// on every frame.
void WinPopUp::onFrameUpdate(double /*dt*/) {
    if (nowScore < currentScore) return labelCurrentScore.setText(nowScore = countUp(nowScore, currentScore));
    if (isBestScore) setBestScoreImage(*this, {125, 65});
    unscheduleUpdate();
}

}  // namespace hexwick
