// Every direction in which a player might shoot, traced once through the cells in view. Where the shots come
// to rest can then be read off for any position that the board may be in.
#pragma once

#include <vector>

#include "sim/players/Sight.h"

namespace hexwick::sim {

/// Where a shot ends.
struct Landing {
    enum class Kind {
        Lost,       ///< It leaves the screen, or flies where the player can't see.
        Rests,      ///< In `spot`.
        Swallowed,  ///< By the whirlpool in `spot`.
    };

    Kind kind = Kind::Lost;
    Spot spot = 0;

    bool operator==(const Landing&) const = default;
};

/// The widest run of directions that all end in one landing.
struct Opening {
    Landing landing;
    double angle;  ///< Of its middle, in degrees clockwise from straight up.
    double width;  ///< In degrees.
};

struct FanOptions {
    bool withBanks = true;  ///< Whether shots off the side walls are among them.
    double lead = 1;        ///< How much of the board's motion during the flight is allowed for.
    int depth = 1;          ///< How many bubbles a path is followed through, for when they have gone.
};

class Fan {
public:
    Fan(const Sight& sight, FanOptions options);

    /// One for each landing that can be reached while these cells are occupied.
    std::vector<Opening> findOpenings(const CellSet& occupied) const;

private:
    /// The first probe of a path that comes within reach of a cell, in the space of the batch.
    struct Pass {
        Spot spot;
        Vec2 probe;
    };

    struct Ray {
        double angle;
        std::size_t firstPass;
        std::size_t endPass;
        std::optional<Vec2> atCeiling{};
    };

    void trace(double angle, const std::vector<Transform>& toBoard);
    /// Moves the cells that a probe reaches from `ahead` to the passes, and answers how many are occupied.
    int addPasses(Vec2 probe, CellSet& ahead);
    Landing follow(const Ray& ray, const CellSet& occupied) const;
    Landing landBeside(const Pass& hit, const CellSet& occupied) const;
    Landing landAtCeiling(Vec2 point, const CellSet& occupied) const;

    const Sight& sight;
    FanOptions options;
    CellSet nearBubbles;  ///< All that is occupied or can be after one more shot.
    Rect bounds;          ///< Outside it a probe touches none of those.
    std::vector<Pass> passes;
    std::vector<Ray> rays;  ///< From left to right.
};

/// The unit vector of an opening's angle.
Vec2 getDirection(double angle);

}  // namespace hexwick::sim
