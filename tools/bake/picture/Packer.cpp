/*
 * Tries a range of sheet widths, places the boxes greedily from tallest to shortest in each, and
 * keeps the packing with the smallest area. A placed box is never moved, so a width fails as soon
 * as one box finds no room.
 */
#include "bake/picture/Packer.h"

#include <algorithm>
#include <numeric>

namespace hexwick::bake {
namespace {

/// Sheets are tried at this many widths.
constexpr int WIDTHS_TRIED = 16;

/// The empty part of a sheet, as all its largest rectangles, which may overlap.
class FreeSpace {
public:
    FreeSpace(int width, int height) : spaces{{0, 0, width, height}} {}

    /// Moves the box to the highest place that has room, leftmost first.
    bool place(Box& box) {
        const Box* best = nullptr;
        for (const Box& space : spaces) {
            if (space.width < box.width || space.height < box.height) continue;
            if (!best || std::pair(space.y, space.x) < std::pair(best->y, best->x)) best = &space;
        }
        if (!best) return false;
        // The position is copied before occupy() runs, because that changes `spaces` and would
        // leave `best` dangling.
        box.x = best->x;
        box.y = best->y;
        occupy(box);
        return true;
    }

private:
    void occupy(const Box& box) {
        std::vector<Box> remains;
        std::erase_if(spaces, [&](const Box& space) {
            if (!space.overlaps(box)) return false;
            // The strips left, right, above and below the box, each at full length, so they may
            // overlap. A 4 x 3 box in the top left corner of a 10 x 10 space leaves 6 x 10 and 10
            // x 7; the other two are empty and add() drops them.
            remains.push_back({space.x, space.y, box.x - space.x, space.height});
            remains.push_back({box.right(), space.y, space.right() - box.right(), space.height});
            remains.push_back({space.x, space.y, space.width, box.y - space.y});
            remains.push_back({space.x, box.bottom(), space.width, space.bottom() - box.bottom()});
            return true;
        });
        for (const Box& space : remains) add(space);
    }

    void add(const Box& space) {
        if (space.width <= 0 || space.height <= 0) return;
        // A space inside another adds nothing, so only the largest are kept, whichever came first.
        if (std::ranges::any_of(spaces, [&](const Box& other) { return other.holds(space); })) return;
        std::erase_if(spaces, [&](const Box& other) { return space.holds(other); });
        spaces.push_back(space);
    }

    std::vector<Box> spaces;
};

std::vector<size_t> tallestFirst(const std::vector<Box>& boxes) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indexes and not the boxes, so that the packing keeps the caller's order.
    std::ranges::stable_sort(order, std::greater(),
                             [&](size_t i) { return std::pair(boxes[i].height, boxes[i].width); });
    return order;
}

std::optional<Packing> packInto(const std::vector<Box>& boxes, int width, int height) {
    Packing packing{.boxes = boxes};
    FreeSpace space(width, height);
    for (const size_t i : tallestFirst(boxes)) {
        Box& box = packing.boxes[i];
        if (!space.place(box)) return std::nullopt;
        packing.width = std::max(packing.width, box.right());
        packing.height = std::max(packing.height, box.bottom());
    }
    return packing;
}

}  // namespace

std::optional<Packing> pack(const std::vector<Box>& boxes, int maxWidth, int maxHeight) {
    std::optional<Packing> best;
    for (int share = WIDTHS_TRIED; share > 0; --share) {
        // A maxWidth of 2048 gives 2048, 1920 and so on down to 128. On equal areas the wider
        // attempt stays, as it came first.
        std::optional<Packing> packing = packInto(boxes, maxWidth * share / WIDTHS_TRIED, maxHeight);
        if (packing && (!best || packing->width * packing->height < best->width * best->height)) {
            best = std::move(packing);
        }
    }
    return best;
}

}  // namespace hexwick::bake
