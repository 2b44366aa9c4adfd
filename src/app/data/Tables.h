// The shapes that the constant tables are built from.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

namespace hexwick {

/// The whole numbers from `least` to `most`, both included.
struct Span {
    int least = 0;
    int most = 0;
};

/// One row for each value of an enum that counts from 0, in the enum's order.
template <class Enum, class Row, std::size_t Size>
struct EnumTable {
    std::array<Row, Size> rows;

    constexpr const Row& operator[](Enum key) const { return rows[static_cast<std::size_t>(key)]; }
    constexpr Row& operator[](Enum key) { return rows[static_cast<std::size_t>(key)]; }
    constexpr auto begin() const { return rows.begin(); }
    constexpr auto end() const { return rows.end(); }
    bool operator==(const EnumTable&) const = default;
};

/// A short list that can stand inside a row of a constexpr table.
template <class T, std::size_t Capacity>
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<T> list) {
        for (const T& item : list) append(item);
    }

    constexpr void append(const T& item) { items.at(count++) = item; }

    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }
    constexpr std::size_t size() const { return count; }
    constexpr const T& operator[](std::size_t position) const { return items[position]; }

private:
    std::array<T, Capacity> items{};
    std::size_t count = 0;
};

/// Row `number` of a table that counts from 1, or null when it has none.
constexpr auto* findRow(auto& table, int number) {
    const bool isInside = number >= 1 && static_cast<std::size_t>(number) <= std::size(table);
    return isInside ? &table[static_cast<std::size_t>(number) - 1] : nullptr;
}

/// Row `number` of a table that counts from 1. Its first and last rows stand for all beyond them.
constexpr auto& nearestRow(auto& table, int number) {
    return *findRow(table, std::clamp(number, 1, static_cast<int>(std::size(table))));
}

}  // namespace hexwick
