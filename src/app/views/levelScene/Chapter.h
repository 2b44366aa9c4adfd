// The two chapters of the level mode: which levels each map holds, where they stand and how far it scrolls.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/views/levelScene/MapLayout.h"
#include "engine/core/Geometry.h"

namespace hexwick {

struct Chapter {
    /// Chapter 1 or 2.
    static const Chapter& get(int index);
    static int findIndex(int level);

    bool isInRange(int level) const;

    /// With y up from the map's bottom edge. A level of the other chapter gets the first level's place.
    Vec2 getLevelPosition(int level) const;

    std::span<const LevelPosition> levels;
    std::optional<double> tableTop;  ///< Where the table measures down from, if it does.
    std::string_view picture;        ///< "1.png" and "2.png" follow.
    double secondPictureY;
    double height;
    double positionLimitation;  ///< Scrolled further than this, the map springs back.
};

}  // namespace hexwick
