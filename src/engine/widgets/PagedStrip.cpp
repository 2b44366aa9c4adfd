/*
 * Makes a page exactly as wide as the strip, and ends each drag by sliding to a whole page.
 */
#include "engine/widgets/PagedStrip.h"

#include <algorithm>

namespace hexwick {
namespace {

/// A drag of this share of the width turns the page.
constexpr double TURNING_SHARE = 0.15;

}  // namespace

PagedStrip::PagedStrip(Size size, int columns)
    : ScrollView(size, {size.width / columns, size.height}, Axis::LeftToRight), columns(columns) {}

int PagedStrip::countPages() const {
    // Rounds up, so 7 cells in 3 columns make 3 pages; an empty strip still has one.
    return std::max(1, (countCells() + columns - 1) / columns);
}

double PagedStrip::getMaxOffset() const {
    return (countPages() - 1) * getSize().width;
}

void PagedStrip::slideToPage(int target) {
    page = std::clamp(target, 1, countPages());
    slideTo((page - 1) * getSize().width);
}

void PagedStrip::onDragEnded(double travel) {
    const double enough = TURNING_SHARE * getSize().width;
    // Each comparison counts as 1 or 0: at width 400, a travel of 70 goes on a page, -70 goes
    // back, and 50 returns to the same page.
    slideToPage(page + (travel > enough) - (travel < -enough));
}

}  // namespace hexwick
