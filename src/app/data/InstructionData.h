// Everything the game explains, and when: the instruction cards and the stages of the tutorials.
// What is handed out is already in the player's language.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/Goods.h"
#include "app/data/Level.h"
#include "engine/core/Geometry.h"

namespace hexwick {

/// With an entry's key, this names the saved flag that says whether it has been shown.
enum class InstructionType { Level = 1, PlayItem, SpeBubble, BoosterItem, Teach };

struct InstructionCard {
    InstructionType tableType;
    std::string_view key;  ///< An item's key is its goods name, and names its tutorial too.
    int UnlockLevel;
    std::string PicturePath;
    std::string Title;
    std::string Word;
    std::string BuyInstruction;  ///< The item shop's line, for play items and boosters.

    /// A play item's or a booster's: it comes with two to try, and leads to a tutorial.
    bool isOfGoods() const {
        return tableType == InstructionType::PlayItem || tableType == InstructionType::BoosterItem;
    }
};

struct TeachStage {
    Vec2 position;
    double scale;  ///< Of the uncovered circle and its glow.
    std::string word;
    bool notBlack = false;  ///< Darkens nothing, and lets every touch through.
};

struct BaseLesson {
    int UnlockLevel;
    std::string_view TeachIndex;
};

namespace InstructionData {

constexpr std::array<BaseLesson, 3> getBaseTable() {
    return {{{1, "JIBEN"}, {2, "JIAOHUAN"}, {3, "FANTAN"}}};
}

std::vector<InstructionCard> getLevelTable();
std::vector<InstructionCard> getPlayItemTable();
std::vector<InstructionCard> getSpeBubbleTable();
std::vector<InstructionCard> getBoosterItemTable();

InstructionCard getLevelCard(LevelTypeNumber goal);

/// Of a play item or a booster.
InstructionCard getItemCard(Goods item);

/// The stages of a tutorial; none for an unknown key. Those over the start card depend on the screen's
/// height.
std::vector<TeachStage> getTeachNode(std::string_view key, double screenHeight);

std::vector<std::string_view> getKeys(InstructionType tableType);

}  // namespace InstructionData
}  // namespace hexwick
