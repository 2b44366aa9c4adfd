// A rush's top bar: the level, the score and the time bar. The scene and its score keeper tell it what to
// show.
#pragma once

#include "app/views/playLevelScene/TopBarBase.h"

namespace hexwick {

class EndlessProgressBar;
class MyString;

class EndlessTopScoreBarTime final : public TopBarBase {
public:
    explicit EndlessTopScoreBarTime(Callback onPause);

    void updateScore(int score);
    void updateLevel(int level);
    void updateTime(double seconds);
    /// The bar is full at this time, which is also the time left.
    void resetMaxTime(double seconds);

private:
    EndlessProgressBar& progressBar;
    MyString& scoreLabel;
    MyString& levelNumLabel;
};

}  // namespace hexwick
