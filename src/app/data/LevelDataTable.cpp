/*
 * Keeps a layout as one flat array, with bounds checked before a place is computed.
 */
#include "app/data/LevelDataTable.h"

namespace hexwick {
namespace {

constexpr char ROW_SEPARATOR = ';';

constexpr bool isInside(int row, int col) {
    return row >= 1 && row <= BUBBLE_MAX_ROW && col >= 1 && col <= BUBBLE_MAX_COL;
}

// Valid only for places that isInside accepts. With 11 columns, row 2, column 1 gives 11.
constexpr std::size_t placeOf(int row, int col) {
    return static_cast<std::size_t>((row - 1) * BUBBLE_MAX_COL + col - 1);
}

}  // namespace

// Filling first matters, since copy writes only the characters that a row has. Longer rows are cut
// at BUBBLE_MAX_COL, so they can't spill into the next.
Layout::Layout(std::string_view text) {
    cells.fill(Level::BUBBLE_NULL);
    for (int row = 1; row <= BUBBLE_MAX_ROW; ++row) {
        const std::size_t rowEnd = text.find(ROW_SEPARATOR);
        text.substr(0, rowEnd).copy(&cells[placeOf(row, 1)], BUBBLE_MAX_COL);
        if (rowEnd == std::string_view::npos) break;
        text.remove_prefix(rowEnd + 1);
    }
}

BubbleTypeCode Layout::at(int row, int col) const {
    return isInside(row, col) ? cells[placeOf(row, col)] : Level::BUBBLE_NULL;
}

void Layout::set(int row, int col, BubbleTypeCode code) {
    if (isInside(row, col)) cells[placeOf(row, col)] = code;
}

}  // namespace hexwick
