// A row of cells, so many to a page, that comes to rest on a whole page. Pages count from 1.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace hexwick {

class PagedStrip final : public ScrollView {
public:
    PagedStrip(Size size, int columns);

    /// The page on show, or the one that it is sliding to.
    int getPage() const { return page; }
    int countPages() const;

    /// A page beyond either end means that end.
    void slideToPage(int target);

private:
    void onDragEnded(double travel) override;
    double getMaxOffset() const override;

    int columns;
    int page = 1;
};

}  // namespace hexwick
