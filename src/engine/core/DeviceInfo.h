// What a phone would report about itself. A desktop takes it from its environment: see Environment.h.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace hexwick {

/// The screen is always this many points wide; its height follows its shape, between the design's height,
/// for which the levels were made, and the tallest phones'. A window of another shape shows the nearest
/// of these between bars.
inline constexpr double SCREEN_WIDTH = 480;
inline constexpr double DESIGN_HEIGHT = 800;
inline constexpr double MIN_SCREEN_HEIGHT = DESIGN_HEIGHT;
inline constexpr double MAX_SCREEN_HEIGHT = 1152;

struct DeviceInfo {
    std::string platform = "linux";  ///< Or "android" or "wp8".
    std::string language = "en";     ///< Chinese is "cn".
    std::string id;
    Size screen{SCREEN_WIDTH, DESIGN_HEIGHT};  ///< In points.
};

}  // namespace hexwick
