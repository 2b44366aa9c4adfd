// The vocabulary of the board: one character for each thing that a cell can hold, and the level types.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "config.h"
#include "engine/core/Color.h"

namespace hexwick {

using BubbleTypeCode = char;

enum class LevelType {
    CleanTop = 1,
    SaveAnimal,
    Rotating,
    DefeatBoss,
    CleanTopMove,
    SaveAnimalMove,
    RotatingConstant,
    BigBoss,
};

/// The goal that a level type sets. Its number is part of picture names.
enum class LevelTypeNumber { CleanTop = 1, SaveAnimal, Rotating, DefeatBoss, BigBoss };

namespace Level {

inline constexpr BubbleTypeCode BUBBLE_NULL = 'N';  ///< An empty cell.

// Plain bubbles, in colour order: red, orange, yellow, green, cyan, blue, purple.
inline constexpr BubbleTypeCode BUBBLE_HONG = 'h';
inline constexpr BubbleTypeCode BUBBLE_CHENG = 'i';
inline constexpr BubbleTypeCode BUBBLE_HUANG = 'j';
inline constexpr BubbleTypeCode BUBBLE_LV = 'k';
inline constexpr BubbleTypeCode BUBBLE_QING = 'l';
inline constexpr BubbleTypeCode BUBBLE_LAN = 'm';
inline constexpr BubbleTypeCode BUBBLE_ZI = 'n';

// The animals to rescue: turtle, sea snail, seahorse, starfish, shark, fish.
inline constexpr BubbleTypeCode BUBBLE_ANIMAL_HAIGUI = 'o';
inline constexpr BubbleTypeCode BUBBLE_ANIMAL_HAILUO = 'p';
inline constexpr BubbleTypeCode BUBBLE_ANIMAL_HAIMA = 'q';
inline constexpr BubbleTypeCode BUBBLE_ANIMAL_HAIXING = 'r';
inline constexpr BubbleTypeCode BUBBLE_ANIMAL_SHAYU = 's';
inline constexpr BubbleTypeCode BUBBLE_ANIMAL_YU = 't';

inline constexpr BubbleTypeCode BUBBLE_SPE_DUO = 'u';   ///< The rudder's hub.
inline constexpr BubbleTypeCode BUBBLE_SPE_BOSS = 'v';  ///< A cell under a sea monster or a big boss.

inline constexpr BubbleTypeCode BUBBLE_SPE_DU = 'O';         ///< Poison.
inline constexpr BubbleTypeCode BUBBLE_SPE_CAISE = 'P';      ///< The fish that changes colour.
inline constexpr BubbleTypeCode BUBBLE_SPE_DIANCI = 'Q';     ///< Electric.
inline constexpr BubbleTypeCode BUBBLE_SPE_MUBAN = 'R';      ///< A plank.
inline constexpr BubbleTypeCode BUBBLE_SPE_XUANWO = 'S';     ///< A whirlpool.
inline constexpr BubbleTypeCode BUBBLE_SPE_HAIXING = 'T';    ///< A starfish on one of the board's colours.
inline constexpr BubbleTypeCode BUBBLE_SPE_HETUN = 'U';      ///< A pufferfish.
inline constexpr BubbleTypeCode BUBBLE_SPE_WUZEI = 'W';      ///< A squid.
inline constexpr BubbleTypeCode BUBBLE_SPE_ADDBUBBLE = 'X';  ///< A picture with no rule of its own.
inline constexpr BubbleTypeCode BUBBLE_SPE_ADDTIME = 'Y';    ///< Extra time.
inline constexpr BubbleTypeCode BUBBLE_SPE_PEARL = 'Z';      ///< A clam.

/// The codes of one kind of coloured bubble, in colour order. A colour index counts from 1.
using ColorCodes = std::array<BubbleTypeCode, BUBBLE_TOTAL_TYPE>;

inline constexpr ColorCodes NORMALBUBBLE{BUBBLE_HONG, BUBBLE_CHENG, BUBBLE_HUANG, BUBBLE_LV,
                                         BUBBLE_QING, BUBBLE_LAN,   BUBBLE_ZI};

constexpr ColorCodes getNormalBubbleTable() {
    return NORMALBUBBLE;
}
constexpr ColorCodes getYunBubbleTable() {
    return {'a', 'b', 'c', 'd', 'e', 'f', 'g'};
}
constexpr ColorCodes getHardBubbleTable() {
    return {'A', 'B', 'C', 'D', 'E', 'F', 'G'};
}
/// Purple ice is 'V', because 'N' is the empty cell.
constexpr ColorCodes getIceBubbleTable() {
    return {'H', 'I', 'J', 'K', 'L', 'M', 'V'};
}

constexpr bool isNormalBubble(BubbleTypeCode code) {
    return code >= 'h' && code <= 'n';
}
constexpr bool isYunBubble(BubbleTypeCode code) {
    return code >= 'a' && code <= 'g';
}
constexpr bool isHardBubble(BubbleTypeCode code) {
    return code >= 'A' && code <= 'G';
}
constexpr bool isIceBubble(BubbleTypeCode code) {
    return (code >= 'H' && code <= 'M') || code == 'V';
}
constexpr bool isSpeBubble(BubbleTypeCode code) {
    return code >= 'O' && code <= 'Z' && code != 'V';
}
constexpr bool isAnimalBubble(BubbleTypeCode code) {
    return code >= BUBBLE_ANIMAL_HAIGUI && code <= BUBBLE_ANIMAL_YU;
}
constexpr bool isBossBubble(BubbleTypeCode code) {
    return code == BUBBLE_SPE_BOSS;
}
constexpr bool isBubbleTypeCode(char code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'v');
}

/// The colour index of `code`, if it is of that kind.
constexpr std::optional<int> indexIn(const ColorCodes& kind, BubbleTypeCode code) {
    for (std::size_t i = 0; i < kind.size(); ++i) {
        if (kind[i] == code) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

constexpr BubbleTypeCode codeIn(const ColorCodes& kind, int colorIndex) {
    return kind.at(static_cast<std::size_t>(colorIndex - 1));
}

/// The plain colour under a cover, if `code` is of that kind.
constexpr std::optional<BubbleTypeCode> valueIn(const ColorCodes& kind, BubbleTypeCode code) {
    const auto index = indexIn(kind, code);
    return index ? std::optional(codeIn(NORMALBUBBLE, *index)) : std::nullopt;
}

/// The code of that kind for a plain colour.
constexpr BubbleTypeCode coverWith(const ColorCodes& kind, BubbleTypeCode color) {
    return codeIn(kind, indexIn(NORMALBUBBLE, color).value());
}

/// The kind that a plain, cloud, shelled or ice code belongs to.
constexpr std::optional<ColorCodes> getColorKind(BubbleTypeCode code) {
    if (isNormalBubble(code)) return NORMALBUBBLE;
    if (isYunBubble(code)) return getYunBubbleTable();
    if (isHardBubble(code)) return getHardBubbleTable();
    if (isIceBubble(code)) return getIceBubbleTable();
    return std::nullopt;
}

constexpr std::optional<int> getNormalBubbleIndex(BubbleTypeCode code) {
    return indexIn(getNormalBubbleTable(), code);
}

constexpr std::optional<BubbleTypeCode> getYunBubbleValue(BubbleTypeCode code) {
    return valueIn(getYunBubbleTable(), code);
}
constexpr std::optional<BubbleTypeCode> getHardBubbleValue(BubbleTypeCode code) {
    return valueIn(getHardBubbleTable(), code);
}

/// The word that names a plain colour in picture names.
constexpr std::string_view getColorWord(BubbleTypeCode color) {
    constexpr std::array WORDS{"hong", "cheng", "huang", "lv", "qing", "lan", "zi"};
    return WORDS.at(static_cast<std::size_t>(color - BUBBLE_HONG));
}

/// The tint of a plain colour.
constexpr Color getColorTint(BubbleTypeCode color) {
    constexpr std::array<Color, BUBBLE_TOTAL_TYPE> COLOR_TABLE{{{255, 26, 19},
                                                                {255, 140, 0},
                                                                {254, 235, 65},
                                                                {0, 220, 0},
                                                                {0, 221, 255},
                                                                {3, 100, 240},
                                                                {235, 0, 191}}};
    return COLOR_TABLE.at(static_cast<std::size_t>(color - BUBBLE_HONG));
}

constexpr bool isCleanLevel(LevelType type) {
    return type == LevelType::CleanTop;
}
constexpr bool isSaveLevel(LevelType type) {
    return type == LevelType::SaveAnimal;
}
constexpr bool isRotatingLevel(LevelType type) {
    return type == LevelType::Rotating;
}
constexpr bool isBossLevel(LevelType type) {
    return type == LevelType::DefeatBoss;
}
constexpr bool isCleanMoveLevel(LevelType type) {
    return type == LevelType::CleanTopMove;
}
constexpr bool isSaveMoveLevel(LevelType type) {
    return type == LevelType::SaveAnimalMove;
}
constexpr bool isRotatingConstantLevel(LevelType type) {
    return type == LevelType::RotatingConstant;
}

constexpr LevelTypeNumber getLevelTypeNumber(LevelType type) {
    if (isCleanLevel(type) || isCleanMoveLevel(type)) return LevelTypeNumber::CleanTop;
    if (isSaveLevel(type) || isSaveMoveLevel(type)) return LevelTypeNumber::SaveAnimal;
    if (isRotatingLevel(type) || isRotatingConstantLevel(type)) return LevelTypeNumber::Rotating;
    return isBossLevel(type) ? LevelTypeNumber::DefeatBoss : LevelTypeNumber::BigBoss;
}

}  // namespace Level
}  // namespace hexwick
