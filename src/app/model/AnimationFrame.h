// Frame-by-frame animations. The frames of the one named N are "N_1.png", "N_2.png" and so on in an atlas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"

namespace hexwick {

struct SingleAnimationParams {
    std::string frameName;
    std::vector<int> frameTable;
    double duration;  ///< Of each frame.
    Vec2 position{};
    int zorder = 0;
    double scale = 1;
    Vec2 alignType = Anchor::CENTER;
    bool isRepeat = false;
    bool isRemove = true;  ///< When a single play ends.
    Callback onComplete{};
    double delay = 0;
};

namespace AnimationFrame {

/// The frame numbers from 1 to `last`.
std::vector<int> upTo(int last);

/// For a Sprite: shows each frame for `duration`. Number 0 stands for `firstFrameName`, or is skipped when
/// that is empty. A frame that no atlas holds is skipped too, and reported as missing.
Action createAnimation(std::string_view firstFrameName, std::string_view frameName,
                       const std::vector<int>& frameTable, double duration);

/// Adds a sprite to `parent` and starts its animation.
Sprite& createSingleAnimation(Node& parent, const SingleAnimationParams& params);

}  // namespace AnimationFrame
}  // namespace hexwick
