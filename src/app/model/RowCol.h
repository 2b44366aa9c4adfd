// A cell of a board. Rows and columns count from 1, from the top left: a row's parity sets its offset.
#pragma once

#include <compare>

namespace hexwick {

struct RowCol {
    int row = 0;
    int col = 0;

    /// In reading order: by row, then by column.
    constexpr auto operator<=>(const RowCol&) const = default;
};

}  // namespace hexwick
