// The small tables that every screen shares: layers, stories and backgrounds, with the goods and sounds.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "app/data/AudioNames.h"
#include "app/data/Goods.h"

namespace hexwick {

inline constexpr int BLACK_ZORDER = 2000;
inline constexpr int POPUP_ZORDER = 2500;
inline constexpr int TEACH_ZORDER = 2600;
inline constexpr int NO_TOUCH_ZORDER = 5000;

/// The level before which each story is told. Stories count from 1.
inline constexpr std::array StoryLevelTable{1, 13, 30, 46, 61, 81};

/// The first level that is played before each background. Backgrounds count from 1.
inline constexpr std::array BgLevelTable{1, 13, 30, 46, 61, 81, 101};

constexpr int getBackgroundNumber(int level) {
    return std::max(1,
                    static_cast<int>(std::ranges::upper_bound(BgLevelTable, level) - BgLevelTable.begin()));
}

namespace StoryData {

constexpr std::optional<int> getStoryLevel(int story) {
    const int* level = findRow(StoryLevelTable, story);
    return level ? std::optional(*level) : std::nullopt;
}

/// The story that is told before `level`.
constexpr std::optional<int> getStory(int level) {
    for (int story = 1; getStoryLevel(story); ++story) {
        if (getStoryLevel(story) == level) return story;
    }
    return std::nullopt;
}

}  // namespace StoryData
}  // namespace hexwick
