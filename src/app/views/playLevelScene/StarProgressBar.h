// The bar that fills towards three stars, with a mark for each. Its origin is its top left corner.
#pragma once

#include <array>

#include "app/views/playLevelScene/ProgressFill.h"

namespace hexwick {

class StarProgressBar final : public Node {
public:
    explicit StarProgressBar(const std::array<int, 3>& starTable);

    /// Of the mark for a star's score.
    Vec2 getStarPosition(int threshold) const;
    void updateSocreBar(int score);

private:
    double fullScore;
    Handle<ProgressFill> progressBarFill;
};

}  // namespace hexwick
