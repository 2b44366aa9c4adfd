// The constants that the whole game shares. Lengths are design points and times are seconds.
#pragma once

#include "engine/core/DeviceInfo.h"

namespace hexwick {

/// The width is fixed. The real height follows the screen's shape; this is the one designed for.
inline constexpr double CONFIG_SCREEN_WIDTH = SCREEN_WIDTH;
inline constexpr double CONFIG_SCREEN_HEIGHT = DESIGN_HEIGHT;

/// The atlas that is always loaded. Its picture is the ".png" of the same name.
inline constexpr const char* GAME_UI_TEXTURE_DATA_FILENAME = "plist/ui.plist";
/// Apart from the rest, which the title does not show and so need not wait for.
inline constexpr const char* BUTTON_TEXTURE_DATA_FILENAME = "plist/buttons.plist";

// The board.
inline constexpr double BUBBLE_LENGTH = 21;           ///< A bubble's radius.
inline constexpr double BUBBLE_NODE_INTERVAL = 0.75;  ///< The gap between neighbours.
inline constexpr int BUBBLE_MAX_ROW = 50;
inline constexpr int BUBBLE_MAX_COL = 11;    ///< Of an odd row; an even row holds one fewer.
inline constexpr int BUBBLE_TOTAL_TYPE = 7;  ///< How many colours there are.
inline constexpr int INITIAL_ROW = 10;       ///< The rows of a scrolling board that stand on screen.
inline constexpr double BUBBLE_TOP_POSITION_OFF = 50;  ///< From the screen's top to the board's.
inline constexpr double BUBBLE_BOTTOM_POSITION = 300;  ///< The lower edge of the play area.

// A shot's flight.
inline constexpr double WALL_RANGE = 1.5;  ///< A shot folds this much before it touches a side wall.
inline constexpr double DETECT_AREA = 2 * BUBBLE_LENGTH - 10;  ///< Centres this near make a hit.
inline constexpr double DETECT_STEP = 15;                      ///< Between two probes of its path.

// The launcher and the drop field.
inline constexpr int BUBBLE_WARNING = 5;  ///< The launcher warns with this many shots left, or fewer.
inline constexpr int MAX_ZHANGYU_NUM = 6;
/// How long bubbles may lie stuck in the drop field, after the last shot, before they are cleared.
inline constexpr double BUBBLE_ZERO_DETECT_TIME = 8;
/// The longest that any bubble falls, in every mode. One that has not reached a bucket by then, as one caught
/// between a bumper and a wall, leaves the field without points.
inline constexpr double LONGEST_FALL = 20;

// Fever time.
inline constexpr int HERO_MODE_TRIGGER = 10;  ///< Bursting shots in a row.
inline constexpr int HERO_MODE_BUBBLE_AMOUNT = 5;
inline constexpr int HERO_MODE_UNLOCK_LEVEL = 13;

// Levels and hearts.
inline constexpr int LEVEL_MAX = 160;   ///< The levels that the saved game keeps a result for.
inline constexpr int OPEN_LEVEL = 160;  ///< The highest level that the maps open.
inline constexpr int HEART_MAX = 5;
inline constexpr int HEART_RESTORE_TIME = 1800;

}  // namespace hexwick
