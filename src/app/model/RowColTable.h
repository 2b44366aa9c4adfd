// An ordered set of cells: what is to be removed, dropped or tested, or what a creature covers.
#pragma once

#include <initializer_list>
#include <vector>

#include "app/model/RowCol.h"

namespace hexwick {

/// Cells keep the order in which they were added. A board is small enough for every test to be a scan.
class RowColTable {
public:
    using value_type = RowCol;
    using const_iterator = std::vector<RowCol>::const_iterator;

    RowColTable() = default;
    RowColTable(std::initializer_list<RowCol> list) : cells(list) {}

    /// Unless it is there already.
    void add(RowCol cell);
    void addWithoutCheck(RowCol cell) { cells.push_back(cell); }
    bool check(RowCol cell) const;

    /// Its first entry, if it has one.
    void remove(RowCol cell);

    void addTable(const RowColTable& list);
    void minusTable(const RowColTable& list);

    /// Removes every cell that fails the test.
    void keepIf(auto isKept) {
        std::erase_if(cells, [&](RowCol cell) { return !isKept(cell); });
    }

    int getLength() const { return static_cast<int>(cells.size()); }
    bool isEmpty() const { return cells.empty(); }

    /// From 0, as in any list.
    RowCol operator[](int position) const { return cells.at(static_cast<std::size_t>(position)); }
    const_iterator begin() const { return cells.begin(); }
    const_iterator end() const { return cells.end(); }

    bool operator==(const RowColTable&) const = default;

private:
    std::vector<RowCol> cells;
};

}  // namespace hexwick
