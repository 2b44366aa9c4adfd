/*
 * Keeps a set of cells in a plain vector by scanning it before each change. A cell put in twice by
 * addWithoutCheck takes two removals.
 */
#include "app/model/RowColTable.h"

#include <algorithm>

namespace hexwick {

void RowColTable::add(RowCol cell) {
    if (!check(cell)) cells.push_back(cell);
}

bool RowColTable::check(RowCol cell) const {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void RowColTable::remove(RowCol cell) {
    const auto entry = std::find(cells.begin(), cells.end(), cell);
    if (entry != cells.end()) cells.erase(entry);
}

void RowColTable::addTable(const RowColTable& list) {
    for (const RowCol cell : list) add(cell);
}

void RowColTable::minusTable(const RowColTable& list) {
    // Taking a table from itself would erase cells from the very vector that the loop is reading.
    if (&list == this) return cells.clear();
    for (const RowCol cell : list) remove(cell);
}

}  // namespace hexwick
