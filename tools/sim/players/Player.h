// Someone who decides on shots. A PlayThrough lends it eyes and a finger.
#pragma once

#include <cstdint>
#include <memory>

namespace hexwick {
class Random;
}

namespace hexwick::sim {

struct Sight;

enum class Skill { Careful, Casual };

struct Move {
    bool swapsFirst = false;
    double angle = 0;  ///< In degrees, clockwise from straight up.
};

class Player {
public:
    /// The seed is for its whims and the shake of its hand.
    static std::unique_ptr<Player> make(Skill skill, std::uint64_t seed);

    virtual ~Player() = default;
    virtual Move choose(const Sight& sight) = 0;
};

/// A bell-shaped error with this standard deviation, and never more than three times as much.
double drawError(Random& random, double deviation);

}  // namespace hexwick::sim
