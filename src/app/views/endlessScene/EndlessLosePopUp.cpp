/*
 * Lays out the card with its words and rank unseen, and gathers in `actionTable` the steps that
 * reveal them. The table runs as one sequence after the entrance animation, so the order of calls
 * in the constructor is the order of the show. The rewards differ: their board is created only
 * when its step comes.
 */
#include "app/views/endlessScene/EndlessLosePopUp.h"

#include "app/model/Motions.h"
#include "app/views/endlessScene/RewardBoard.h"
#include "app/views/popUp/Celebration.h"
#include "engine/Engine.h"

namespace hexwick {
namespace {

constexpr double WORD_TIME = 0.3;
constexpr double BEST_IMAGE_TIME = 0.3;
constexpr double ALL_DELAY = 0.1;
constexpr double LINE_SPACING = 25;
constexpr double CLOSE_Y = 300;
constexpr double REST_RISE = 40;
constexpr int RANK_ZORDER = 1;  // The words stamp in beneath it.

/// The chart's middle, from the top of its picture. It stands at the card's centre, which rests above the
/// screen's, so the picture reaches further below it than above.
constexpr double CHART_MIDDLE_DOWN = 575;

}  // namespace

EndlessLosePopUp::EndlessLosePopUp(CardHost& scene, const EndlessRun& finished, const EndlessRecord& record)
    : BaseHengNormalPopUp(scene) {
    auto& bg = add<Sprite>({}, "bg/bg_challenge.png");
    // The anchor is a share of the height counted from the bottom, while the constant counts from
    // the top. For a picture 1000 high it would be 1 - 575 / 1000 = 0.425.
    bg.setAnchor({0.5, 1 - CHART_MIDDLE_DOWN / bg.getSize().height});
    add<Sprite>({.at = {0, 277}}, "#title_icon_gameover" + FONT_LANG() + ".png");
    addCloseButton({210, CLOSE_Y});

    addWord(AllFont::Instruction_Big, _i18n("Stats"), 225);
    addLine(205);
    addLine(-140);
    addFigures(_i18n("Current Level: ") + std::to_string(finished.endlessLevel),
               _i18n("Best Level: ") + std::to_string(record.best.level), 185, record.levelBest);
    setUpRank(record.best.rank);
    addFigures(_i18n("Current Score: ") + std::to_string(finished.tally.currentScore),
               _i18n("Best Score: ") + std::to_string(record.best.score), -55, record.scoreBest);
    addWord(AllFont::Instruction_Big, _i18n("Rewards"), -120);
    // The step holds a copy of `finished`, since it runs after the constructor has returned and
    // the caller's object may be gone.
    addStep(
        [this, finished] {
            add<RewardBoard>({.at = {0, -230}, .z = RANK_ZORDER}, finished.mode, finished.rewardTable);
        },
        0);

    // On a low screen it rests lower, so that its close button shows whole.
    const Vec2 restOffset{0, std::min(REST_RISE, screenCenter().y - CLOSE_Y - 32)};
    // With the screen's centre at y = 360 the rise is 360 - 300 - 32 = 28; from 372 upwards it is
    // the full 40.
    setPosition(screenCenter() + restOffset);
    nodeStartAnimation({.onComplete = [this] { run(sequence(actionTable)); }, .restOffset = restOffset});
}

void EndlessLosePopUp::addWord(const LabelStyle& style, const std::string& text, double y) {
    // The label waits at five times its size, fully transparent, until its step stamps it down to
    // `getFontScale()`.
    auto& label = add<CustomLabel>({.at = {0, y}, .scale = 5, .opacity = 0}, style, text);
    // The capture refers to the label node itself, not to a local, so it still holds after this
    // method returns.
    actionTable.push_back(call([&label] { label.run(stampIn(WORD_TIME, label.getFontScale())); }));
    actionTable.push_back(wait(WORD_TIME));
}

void EndlessLosePopUp::addFigures(const std::string& current, const std::string& best, double y,
                                  bool isBest) {
    addWord(AllFont::Instruction_Small, current, y);
    addWord(AllFont::Instruction_Small, best, y - LINE_SPACING);
    // The empty step is there for its pause of `ALL_DELAY`, which keeps the next group from
    // following at once.
    if (!isBest) return addStep({}, 0);
    // The badge sits halfway between the two lines: for the level figures at 185 and 160, that is
    // 172.5.
    addStep([this, y] { setBestScoreImage(*this, {160, y - LINE_SPACING / 2}); }, BEST_IMAGE_TIME);
}

void EndlessLosePopUp::setUpRank(int rank) {
    const std::string suffix = std::to_string(rank) + ".png";
    Node& panel = add({.z = RANK_ZORDER});
    addSquareFrame(panel, {.at = {0, 60}}, {291, 160});
    auto& rankLight = panel.add<Sprite>({.at = {0, 70}, .opacity = 0}, "#popup_main_light.png");
    // It turns from the start, 45 degrees a second, and a later step only has to fade it in.
    rankLight.run(repeatForever(rotateBy(1, 45)));
    panel.add<Sprite>({.at = {0, -1}}, "#popup_bg_rank_word.png");
    auto& rankImage = panel.add<Sprite>({.at = {0, 70}, .scale = 0}, "#rank_" + suffix);
    auto& rankTitle = panel.add<Sprite>({.at = {0, -1}, .opacity = 0}, T_LANG() + "endless_rank_" + suffix);

    // The picture takes 0.5 s to grow to double size and 0.2 s to settle, which makes up the 0.7 s
    // given below.
    addStep([&rankImage] { rankImage.run(sequence(sineOut(scaleTo(0.5, 2)), sineIn(scaleTo(0.2, 1)))); },
            0.7);
    addStep(
        [&rankLight, &rankTitle] {
            rankLight.run(fadeIn(0.5));
            rankTitle.run(fadeIn(0.5));
        },
        0.5);
}

// A step only starts its animations, and the sequence then waits by the clock. `duration` must
// therefore cover the longest of them, or the next step overlaps it; the rank picture gets 0.7 +
// 0.1 = 0.8 s.
void EndlessLosePopUp::addStep(Callback step, double duration) {
    actionTable.push_back(call(std::move(step)));
    actionTable.push_back(wait(duration + ALL_DELAY));
}

}  // namespace hexwick
