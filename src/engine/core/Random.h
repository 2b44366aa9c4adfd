// The random generator. The arithmetic is all here, so a seed gives the same draws under any
// standard library.
#pragma once

#include <cstdint>
#include <iterator>

namespace hexwick {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    void seed(std::uint64_t value) { state = value; }

    /// A whole number from `low` to `high`, both included, with equal chances; `low` when `high` is less.
    int between(int low, int high);

    /// A real number from `low` up to `high`.
    double real(double low = 0, double high = 1);

    /// 1 or -1.
    int sign() { return between(0, 1) == 0 ? 1 : -1; }

    /// One of `items`, which must not be empty.
    template <class Items>
    auto pick(const Items& items) {
        return *std::next(std::begin(items), between(0, static_cast<int>(std::size(items)) - 1));
    }

private:
    std::uint64_t next();

    std::uint64_t state;
};

}  // namespace hexwick
