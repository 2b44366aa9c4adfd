// The three endless rushes, and how each is named and shown.
#pragma once

#include <array>
#include <string_view>

#include "app/data/Tables.h"
#include "app/string/LangEx.h"

namespace hexwick {

enum class EndlessMode { BOSSRUSH, TIMERUSH, DUORUSH };

/// In the order of the menu.
inline constexpr std::array ENDLESS_MODES{EndlessMode::BOSSRUSH, EndlessMode::TIMERUSH, EndlessMode::DUORUSH};

inline constexpr int ENDLESS_RANKS = 12;

struct EndlessModeRow {
    int Index;              ///< Its place in the menu, from 1.
    std::string_view Mode;  ///< The word in the saved game, in picture names and in reports.
    Phrase PrintName;
    Phrase TargetWord;
    const char* BigImage;
    const char* IconImage;
};

inline constexpr EnumTable<EndlessMode, EndlessModeRow, ENDLESS_MODES.size()> EndlessModeTable{{{
    {1, "BOSSRUSH", "Rewards Crusade", "Defeat as much bosses as you can before time used up!",
     "popUp/choose_level_target_8.png", "endlessScene/endless_icon_BOSSRUSH.png"},
    {2, "TIMERUSH", "Time Rush", "Get higher before time used up!", "popUp/choose_level_target_7.png",
     "endlessScene/endless_icon_TIMERUSH.png"},
    {3, "DUORUSH", "Infinity Rudder", "Complete as much levels as you can before time used up!",
     "popUp/choose_level_target_9.png", "endlessScene/endless_icon_DUORUSH.png"},
}}};

}  // namespace hexwick
