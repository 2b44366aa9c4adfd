/*
 * Builds a level's top bar and refreshes it when the score keeper reports a new count or score. A
 * score passes to the label and the fill, and may then release the next star, which flies from
 * mid-screen to its mark. `currentStar` is the index of the next star to earn and never goes back,
 * so a star is not awarded twice.
 */
#include "app/views/playLevelScene/TopScoreBar.h"

#include "app/model/Motions.h"
#include "app/play/PlayScene.h"
#include "app/string/MyString.h"
#include "app/utils/AudioEx.h"
#include "app/views/playLevelScene/StarProgressBar.h"
#include "engine/effects/ParticleSystem.h"

namespace hexwick {

TopScoreBar::TopScoreBar(Callback onPause, const LevelDataTable& record)
    : TopBarBase(std::move(onPause)),
      starTable(record.starTable),
      levelTarget(record.levelTarget),
      targetLabel(add<MyString>({.at = fromTop(60, 30), .scale = 0.9}, MyString::Style::NumLevel,
                                MyString::Align::Left)),
      starProgressBar(add<StarProgressBar>({.at = fromTop(134, 15)}, starTable)),
      scoreLabel(
          add<MyString>({.at = fromTop(362, 30)}, MyString::Style::NumScore, MyString::Align::Center)) {
    addWell("goal", 79);
    addWell("score", 363);
    const int goal = static_cast<int>(Level::getLevelTypeNumber(record.levelType));
    add<Sprite>({.at = getGoalIconPosition()}, "target_normal_" + std::to_string(goal) + ".png");
    // These calls give the labels and the bar their first contents.
    updateTarget(0);
    updateScore(0);
}

void TopScoreBar::updateTarget(int currentTarget) {
    targetLabel.setText(std::to_string(currentTarget) + "/" + std::to_string(levelTarget));
}

void TopScoreBar::updateScore(int score) {
    scoreLabel.setText(score);
    starProgressBar.updateSocreBar(score);
    // With stars at 100, 200 and 300, a jump from 0 to 250 releases the first star; the second
    // waits for the next call, even if the score stays the same.
    if (currentStar < starTable.size() && score >= starTable[currentStar])
        addStarAnimation(starTable[currentStar++]);
}

void TopScoreBar::addStarAnimation(int threshold) {
    playSound(AudioSoundName::playSceneStarAchieve);
    // The mark's place is relative to the progress bar, whose position is added because the star
    // is a child of this node.
    const Vec2 mark = starProgressBar.getPosition() + starProgressBar.getStarPosition(threshold);
    auto& star =
        add<Sprite>({.at = screenCenter() - Vec2{0, 100}, .scale = 5, .opacity = 0}, "star_bar_small.png");
    star.run(sequence(stampIn(0.35, 0.5), wait(0.4), spawn(scaleTo(0.45, 0.25), moveTo(0.45, mark)),
                      call([this, &star, mark] {
                          star.setFrame("star_bar_small_2.png");
                          star.setScale(1);
                          add<ParticleSystem>({.at = mark, .z = 1}, "particles/star_2_yellow.plist");
                      })));
}

}  // namespace hexwick
