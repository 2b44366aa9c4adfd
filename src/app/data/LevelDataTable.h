// One level as its file describes it: a layout of codes, a goal, a budget and three star scores.
#pragma once

#include <array>
#include <string_view>

#include "app/data/Level.h"
#include "config.h"

namespace hexwick {

/// 50 rows of 11 codes. Rows and columns count from 1, from the top left.
class Layout {
public:
    /// From rows separated by ';'. What the text leaves out is empty, and what doesn't fit is dropped.
    explicit Layout(std::string_view text = {});

    /// Empty outside the layout.
    BubbleTypeCode at(int row, int col) const;
    void set(int row, int col, BubbleTypeCode code);

    // Every cell, row by row.
    auto begin() { return cells.begin(); }
    auto end() { return cells.end(); }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

    bool operator==(const Layout&) const = default;

private:
    std::array<BubbleTypeCode, BUBBLE_MAX_ROW * BUBBLE_MAX_COL> cells;
};

/// How a layout is recoloured before each play.
enum class RandomType {
    AsStored = 1,
    Permuted,   ///< The seven colours swap places.
    Scattered,  ///< Every coloured cell takes one of `bubbleTypeNum` colours.
};

struct LevelDataTable {
    Layout gameBubbleTable{};
    int level = 1;
    RandomType randomType = RandomType::AsStored;
    int bubbleTypeNum = BUBBLE_TOTAL_TYPE;
    int equipBubble = 0;  ///< The shot budget.
    LevelType levelType = LevelType::CleanTop;
    int levelTarget = 0;
    double uniqueValue = 0;  ///< How readily a wheel turns when it is hit.
    std::array<int, 3> starTable{};
};

}  // namespace hexwick
