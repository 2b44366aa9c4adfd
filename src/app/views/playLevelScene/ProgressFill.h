// The coloured fill of a progress bar: two end caps, and a middle that grows. Hidden while it is empty.
#pragma once

#include <algorithm>

#include "engine/scene/NineSlice.h"

namespace hexwick {

class ProgressFill final : public NineSlice {
public:
    static constexpr double CAPS_WIDTH = 27;

    /// `middle` is the width of the picture without its caps. It places itself in a bar whose top left
    /// corner is the origin.
    ProgressFill(std::string_view picture, double middle)
        : NineSlice(picture, {CAPS_WIDTH / 2, 0, middle, HEIGHT}, {CAPS_WIDTH + middle, HEIGHT}),
          middle(middle) {
        setAnchor(Anchor::TOP_LEFT);
        setPosition({7, -3});
    }

    void setPercentage(double share) {
        setVisible(share > 0);
        setSize({CAPS_WIDTH + middle * std::min(share, 1.0), HEIGHT});
    }

private:
    static constexpr double HEIGHT = 23;

    double middle;
};

}  // namespace hexwick
