// A level's top bar: the goal and its count, the stars and the score. The score keeper tells it what to show.
#pragma once

#include "app/data/LevelDataTable.h"
#include "app/views/playLevelScene/TopBarBase.h"

namespace hexwick {

class MyString;
class StarProgressBar;

class TopScoreBar final : public TopBarBase {
public:
    TopScoreBar(Callback onPause, const LevelDataTable& record);

    void updateTarget(int currentTarget);
    /// At most one star flies in for each call.
    void updateScore(int score);

private:
    void addStarAnimation(int threshold);

    std::array<int, 3> starTable;
    int levelTarget;
    std::size_t currentStar = 0;
    MyString& targetLabel;
    StarProgressBar& starProgressBar;
    MyString& scoreLabel;
};

}  // namespace hexwick
