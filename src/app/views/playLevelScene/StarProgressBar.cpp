/*
 * Places three star marks along a fill and sets how full it is, both measured against the last
 * entry of the star table.
 */
#include "app/views/playLevelScene/StarProgressBar.h"

#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

constexpr double FILL_MIDDLE = 130;
constexpr double MARK_Y = -16;

}  // namespace

// A full score of at least 1 keeps both divisions below from dividing by zero.
StarProgressBar::StarProgressBar(const std::array<int, 3>& starTable)
    : fullScore(std::max(1, starTable.back())) {
    add<Sprite>({.anchor = Anchor::TOP_LEFT}, "progress_bar_fill_small_bg.png");
    progressBarFill = add<ProgressFill>({}, "progress_bar_fill_small_yellow.png", FILL_MIDDLE);
    for (const int threshold : starTable) add<Sprite>({.at = getStarPosition(threshold)}, "star_bar.png");
}

Vec2 StarProgressBar::getStarPosition(int threshold) const {
    // Marks start after the fill's left cap: 1000 of 2000 stands 65 points beyond it.
    return {ProgressFill::CAPS_WIDTH + FILL_MIDDLE * threshold / fullScore, MARK_Y};
}

void StarProgressBar::updateSocreBar(int score) {
    progressBarFill->setPercentage(score / fullScore);
}

}  // namespace hexwick
