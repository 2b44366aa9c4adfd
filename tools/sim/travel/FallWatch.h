// How long each bubble has been seen falling through a drop field. The game lets none fall for longer than
// `LONGEST_FALL`; this checks that from outside, by watching the field's list, whatever the field counts.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace hexwick {
class Piece;
class PhysicalWorldNode;
}  // namespace hexwick

namespace hexwick::sim {

class FallWatch {
public:
    /// Notes what falls now, at `seconds` of game time. The field may be another than the last one.
    void look(const PhysicalWorldNode& field, double seconds);

    /// The longest time between the first and the last sight of one falling bubble.
    double getLongest() const { return longest; }

private:
    struct Seen {
        Handle<const Piece> piece;
        double since;
    };

    std::vector<Seen> seen;
    double longest = 0;
};

}  // namespace hexwick::sim
