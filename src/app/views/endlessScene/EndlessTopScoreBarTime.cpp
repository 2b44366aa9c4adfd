/*
 * Lays out the top bar of a rush and passes new values on to its labels and its time bar. The time
 * bar ignores times until resetMaxTime has given it a maximum, so that call has to come before
 * updateTime can show anything.
 */
#include "app/views/endlessScene/EndlessTopScoreBarTime.h"

#include "app/string/LangEx.h"
#include "app/string/MyString.h"
#include "app/views/endlessScene/EndlessProgressBar.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

EndlessTopScoreBarTime::EndlessTopScoreBarTime(Callback onPause)
    : TopBarBase(std::move(onPause)),
      progressBar(add<EndlessProgressBar>({.at = fromTop(140, 6)})),
      scoreLabel(
          add<MyString>({.at = fromTop(70, 45)}, MyString::Style::NumScore, MyString::Align::Center, "0")),
      levelNumLabel(
          add<MyString>({.at = fromTop(90, 18)}, MyString::Style::NumLevel, MyString::Align::Left, "0")) {
    addWell("rush", 70);
    add<Sprite>({.at = fromTop(45, 18)}, getWordFrame("#num_level_level"));
}

void EndlessTopScoreBarTime::updateScore(int score) {
    scoreLabel.setText(score);
}

void EndlessTopScoreBarTime::updateLevel(int level) {
    levelNumLabel.setText(level);
}

void EndlessTopScoreBarTime::updateTime(double seconds) {
    progressBar.updateSocreBar(seconds);
}

void EndlessTopScoreBarTime::resetMaxTime(double seconds) {
    // The maximum goes first, because the update divides by it: 60 gives a full green bar that
    // reads "1:00".
    progressBar.setMaxValue(seconds);
    updateTime(seconds);
}

}  // namespace hexwick
