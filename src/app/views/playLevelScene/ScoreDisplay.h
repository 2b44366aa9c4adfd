// A number that floats up from where points were scored, and removes itself. A child of the score keeper.
#pragma once

#include "app/string/CustomLabel.h"

namespace hexwick {

class ScoreDisplay final : public CustomLabel {
public:
    explicit ScoreDisplay(int score);

    void addNewScore(int points);

    /// The short life of a popped bubble's points.
    void bubbleScoreAnimation();
    /// The long life of a bumper's or a bucket's, which may grow meanwhile.
    void zhangYuScoreAnimation();

private:
    Action scaleStep(double seconds, double x, double y) const;
    Action squash() const;
    Action vanish(double rise) const;

    int score;
};

}  // namespace hexwick
