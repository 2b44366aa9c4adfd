// What the two menus are told when they are entered.
#pragma once

#include <optional>

#include "app/data/EndlessMode.h"

namespace hexwick {

struct LevelSceneParams {
    bool needAd = false;          ///< The player comes from a level, so a full-screen ad may show.
    bool moveFlag = false;        ///< A new level has just opened: the marker walks to it.
    std::optional<int> preLevel;  ///< The level just played.
    bool isAutoOpen = false;      ///< Enter the new level after the walk.
    bool isRetry = false;         ///< With `isLose`: open the start card of `preLevel` again.
    bool isLose = false;          ///< The level was lost or given up.
    std::optional<int> mapIndex;  ///< The chapter to show, 1 or 2, whatever the rest would choose.

    bool operator==(const LevelSceneParams&) const = default;
};

struct EndlessSceneParams {
    std::optional<EndlessMode> autoStartMode;  ///< Open this rush's start card.
    bool needAd = false;

    bool operator==(const EndlessSceneParams&) const = default;
};

}  // namespace hexwick
