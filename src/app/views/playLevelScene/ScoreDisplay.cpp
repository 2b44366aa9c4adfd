/*
 * Shows points as a label that starts at zero scale, is squashed into view, drifts upwards and
 * then fades out. Both animations end in `vanish`, which removes the node, so a caller should not
 * keep a plain reference to it.
 */
#include "app/views/playLevelScene/ScoreDisplay.h"

namespace hexwick {

ScoreDisplay::ScoreDisplay(int score) : CustomLabel(AllFont::White_Blue_Num, score), score(score) {
    setScale(0);
}

void ScoreDisplay::addNewScore(int points) {
    score += points;
    setText(score);
}

void ScoreDisplay::bubbleScoreAnimation() {
    run(sequence(spawn(squash(), moveBy(0.5, {0, 30})), vanish(10)));
}

void ScoreDisplay::zhangYuScoreAnimation() {
    const Action beat = sequence(scaleStep(0.05, 1.2, 1.2), scaleStep(0.05, 0.8, 0.8), scaleStep(0.05, 1, 1));
    run(sequence(spawn(sequence(squash(), wait(0.3), beat), moveBy(1.4, {0, 70})), vanish(30)));
}

Action ScoreDisplay::scaleStep(double seconds, double x, double y) const {
    // Scales are relative to the font's own scale, so 1 here is the label's normal size, not a
    // node scale of 1.
    return scaleTo(seconds, x * getFontScale(), y * getFontScale());
}

Action ScoreDisplay::squash() const {
    return sequence(scaleStep(0.12, 1.3, 0.7), scaleStep(0.08, 0.75, 1.25), scaleStep(0.09, 1.1, 0.9),
                    scaleStep(0.1, 0.95, 1.05), scaleStep(0.11, 1, 1));
}

Action ScoreDisplay::vanish(double rise) const {
    return sequence(spawn(scaleStep(0.08, 1.5, 1.5), fadeOut(0.08), moveBy(0.08, {0, rise})), removeSelf());
}

}  // namespace hexwick
