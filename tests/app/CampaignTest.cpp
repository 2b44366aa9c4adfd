// The shipped levels, against the cards that teach them and the boss table.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "app/data/BossData.h"
#include "app/data/InstructionData.h"
#include "app/data/LevelData.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

class Campaign : public testing::Test {
protected:
    // Goes through levels 1 to LEVEL_MAX, both included, in rising order, so the first entry of
    // the result is the level where the wanted thing first appears.
    static std::vector<int> listLevels(auto isWanted) {
        std::vector<int> found;
        for (int level = 1; level <= LEVEL_MAX; ++level) {
            if (isWanted(levelData().getLevelTable(level))) found.push_back(level);
        }
        return found;
    }

    static LevelTypeNumber getGoal(int level) {
        return Level::getLevelTypeNumber(levelData().getLevelTable(level).levelType);
    }

    TestGame game;
};

TEST_F(Campaign, EachSpecialBubbleComesWithItsCardAndComesBack) {
    // Maps a card's key to the bubble codes that it stands for; one of the letters anywhere in a
    // level's table is enough. A card whose key is not listed makes at() throw, so a new card
    // needs an entry here.
    const std::map<std::string_view, std::string_view> codes{
        {"MUBAN", "R"},  {"DIANCI", "Q"}, {"YUN", "abcdefg"}, {"HARD", "ABCDEFG"},
        {"XUANWO", "S"}, {"DU", "O"},     {"CAISE", "P"},     {"HAIXING", "T"},
        {"HEYUN", "U"},  {"WUZEI", "W"},  {"ICE", "HIJKLMV"}, {"PEARL", "Z"}};
    for (const InstructionCard& card : InstructionData::getSpeBubbleTable()) {
        const std::vector<int> levels = listLevels([&](const LevelDataTable& record) {
            return std::ranges::find_first_of(record.gameBubbleTable, codes.at(card.key)) !=
                   record.gameBubbleTable.end();
        });
        // Fatal, because front() below needs a list that isn't empty.
        ASSERT_GE(levels.size(), 10U) << card.key;
        EXPECT_EQ(levels.front(), card.UnlockLevel) << card.key;
    }
}

TEST_F(Campaign, EachGoalComesWithItsCard) {
    using enum LevelTypeNumber;
    for (const int level : {1, 2, 3, 6}) EXPECT_EQ(getGoal(level), CleanTop) << level;
    for (const LevelTypeNumber goal : {SaveAnimal, Rotating, DefeatBoss, BigBoss}) {
        const auto levels =
            listLevels([&](const LevelDataTable& record) { return getGoal(record.level) == goal; });
        // at() throws when no level has the goal, which fails the test instead of reading past the
        // end.
        EXPECT_EQ(levels.at(0), InstructionData::getLevelCard(goal).UnlockLevel);
    }
}

TEST_F(Campaign, EveryBossIsFought) {
    for (const int index : BossData::NORMAL_BOSS_TABLE) {
        EXPECT_EQ(getGoal(BossData::getAllBossTable(index)->Level), LevelTypeNumber::BigBoss) << index;
    }
}

TEST_F(Campaign, GoalsTakeTurnsAndEveryTypeRecurs) {
    // Looks at each run of four levels, from 1 to 4 onwards. A set of one goal would mean four
    // alike in a row; three alike still pass.
    for (int level = 4; level <= LEVEL_MAX; ++level) {
        const std::set goals{getGoal(level - 3), getGoal(level - 2), getGoal(level - 1), getGoal(level)};
        EXPECT_GT(goals.size(), 1U) << level;
    }
    for (int type = 1; type <= static_cast<int>(LevelType::BigBoss); ++type) {
        const auto isOfType = [&](const LevelDataTable& record) {
            // Types are numbered without gaps from 1 up to BigBoss, so a type added after BigBoss
            // isn't covered until the loop's bound changes.
            return record.levelType == LevelType{type};
        };
        EXPECT_GE(listLevels(isOfType).size(), 7U) << type;
    }
}

TEST_F(Campaign, ColoursGrowFromThreeToSix) {
    for (int level = 1; level <= LEVEL_MAX; ++level) {
        const LevelDataTable& record = levelData().getLevelTable(level);
        if (record.randomType == RandomType::Scattered) continue;
        std::set<int> colours;
        for (const BubbleTypeCode code : record.gameBubbleTable) {
            // Codes without a colour are passed over. The index within its kind stands for the
            // colour, so two kinds of bubble with the same index count once.
            if (const auto kind = Level::getColorKind(code)) colours.insert(*Level::indexIn(*kind, code));
        }
        // With the lower bound below, levels 1 to 7 have exactly three colours.
        EXPECT_LE(colours.size(), level <= 7 ? 3U : 6U) << level;
        // From level 101 on at least five colours are needed, except in BigBoss levels, where
        // three still do.
        const bool isLate = level > 100 && record.levelType != LevelType::BigBoss;
        EXPECT_GE(colours.size(), isLate ? 5U : 3U) << level;
    }
}

}  // namespace
}  // namespace hexwick
