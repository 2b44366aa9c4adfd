/*
 * Draws a picture as a grid of nine parts. The constructor looks the frame up once; each draw cuts
 * picture and node at matching places, so a changed size needs no other call.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCache.h"

namespace hexwick {
namespace {

using Cuts = std::array<double, 4>;

/// Where the cuts of a picture fall once it is `length` long. Ends that don't fit shrink alike.
Cuts stretch(const Cuts& source, double length) {
    const double head = source[1];
    const double tail = source[3] - source[2];
    // With ends of 10 and 30, a length of 100 gives cuts at 0, 10, 70 and 100. A length of 20
    // halves the ends to 5 and 15, and the middle vanishes instead of turning negative.
    const double fit = head + tail > length ? length / (head + tail) : 1;
    return {0, head * fit, length - tail * fit, length};
}

}  // namespace

NineSlice::NineSlice(std::string_view name, const Rect& center, Size size)
    : Node(size), frame(engine().frames().get(name)), center(center) {}

void NineSlice::draw(DrawList& list, const Transform& toWorld, Color tint) const {
    const Cuts sourceX{0, center.x, center.right(), frame.getSize().width};
    const Cuts sourceY{0, center.y, center.top(), frame.getSize().height};
    const Cuts x = stretch(sourceX, getSize().width);
    const Cuts y = stretch(sourceY, getSize().height);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Rows count down from the picture's top while node space goes up, hence the
            // subtraction: in a height of 100, a top row 10 high starts at 90.
            const Rect area{x[col], getSize().height - y[row + 1], x[col + 1] - x[col], y[row + 1] - y[row]};
            const Rect slice{sourceX[col], sourceY[row], sourceX[col + 1] - sourceX[col],
                             sourceY[row + 1] - sourceY[row]};
            list.draw(toWorld, area, frame.part(slice), tint);
        }
    }
}

}  // namespace hexwick
