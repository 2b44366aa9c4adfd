// Fits rectangles into as small a sheet as it can find.
#pragma once

#include <optional>
#include <vector>

namespace hexwick::bake {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool overlaps(const Box& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    bool holds(const Box& other) const {
        return x <= other.x && y <= other.y && other.right() <= right() && other.bottom() <= bottom();
    }
};

struct Packing {
    int width = 0;
    int height = 0;
    /// In the order in which they were given.
    std::vector<Box> boxes;
};

/// Gives each box a place, without turning any. Nothing if they don't fit the largest sheet.
std::optional<Packing> pack(const std::vector<Box>& boxes, int maxWidth, int maxHeight);

}  // namespace hexwick::bake
