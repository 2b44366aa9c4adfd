// A set of the cells that a player has in view, one bit each. Rows are wound on in such a way that a cell's
// six neighbours always lie at the same six distances, so a whole set spreads in a few shifts.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace hexwick::sim {

/// A cell's number in a CellSet.
using Spot = int;

class CellSet {
public:
    static constexpr int CAPACITY = 512;
    static constexpr int MAX_ROWS = 22;

    /// From a spot to the one below it on the left. It leaves a gap after the widest row.
    static constexpr int ROW_STRIDE = 22;
    static constexpr std::array<int, 6> NEIGHBOUR_STEPS{-ROW_STRIDE - 1, -ROW_STRIDE,   -1, 1,
                                                        ROW_STRIDE,      ROW_STRIDE + 1};

    static CellSet of(Spot spot) {
        CellSet set;
        set.add(spot);
        return set;
    }

    void add(Spot spot) { words[wordOf(spot)] |= bitOf(spot); }
    void remove(Spot spot) { words[wordOf(spot)] &= ~bitOf(spot); }
    /// False for any number that is no spot.
    bool has(Spot spot) const { return spot >= 0 && spot < CAPACITY && (words[wordOf(spot)] & bitOf(spot)); }
    bool isEmpty() const { return *this == CellSet{}; }
    bool meets(const CellSet& other) const { return !(*this & other).isEmpty(); }

    int count() const {
        int total = 0;
        forEach([&](Spot) { ++total; });
        return total;
    }

    void forEach(auto visit) const {
        for (std::size_t i = 0; i < WORDS; ++i) {
            for (Word left = words[i]; left != 0; left &= left - 1) {
                visit(static_cast<Spot>(i * WORD_BITS) + std::countr_zero(left));
            }
        }
    }

    /// With all the neighbours, some of which may be no cell of the board.
    CellSet spread() const {
        const CellSet right = *this | up(1);
        const CellSet left = *this | down(1);
        return right | left | right.up(ROW_STRIDE) | left.down(ROW_STRIDE);
    }

    /// With all that a chain of cells of `through` connects to it.
    CellSet flood(const CellSet& through) const {
        CellSet reached = *this;
        for (CellSet before; reached != before;) {
            before = reached;
            reached |= reached.spread() & through;
        }
        return reached;
    }

    CellSet operator|(const CellSet& other) const {
        return zip(other, [](Word a, Word b) { return a | b; });
    }
    CellSet operator&(const CellSet& other) const {
        return zip(other, [](Word a, Word b) { return a & b; });
    }
    CellSet operator-(const CellSet& other) const {
        return zip(other, [](Word a, Word b) { return a & ~b; });
    }
    CellSet& operator|=(const CellSet& other) { return *this = *this | other; }
    CellSet& operator-=(const CellSet& other) { return *this = *this - other; }

    bool operator==(const CellSet& other) const {
        Word difference = 0;
        for (std::size_t i = 0; i < WORDS; ++i) difference |= words[i] ^ other.words[i];
        return difference == 0;
    }

private:
    using Word = std::uint64_t;
    static constexpr std::size_t WORD_BITS = 64;
    static constexpr std::size_t WORDS = CAPACITY / WORD_BITS;

    static std::size_t wordOf(Spot spot) { return static_cast<std::size_t>(spot) / WORD_BITS; }
    static Word bitOf(Spot spot) { return Word{1} << static_cast<std::size_t>(spot) % WORD_BITS; }

    CellSet zip(const CellSet& other, auto combine) const {
        CellSet result;
        for (std::size_t i = 0; i < WORDS; ++i) result.words[i] = combine(words[i], other.words[i]);
        return result;
    }

    CellSet up(unsigned by) const {
        CellSet result;
        result.words[0] = words[0] << by;
        for (std::size_t i = 1; i < WORDS; ++i)
            result.words[i] = words[i] << by | words[i - 1] >> (WORD_BITS - by);
        return result;
    }

    CellSet down(unsigned by) const {
        CellSet result;
        for (std::size_t i = 1; i < WORDS; ++i)
            result.words[i - 1] = words[i - 1] >> by | words[i] << (WORD_BITS - by);
        result.words.back() = words.back() >> by;
        return result;
    }

    std::array<Word, WORDS> words{};
};

}  // namespace hexwick::sim
