// The six places for octopus bumpers: where a new one may stand, which one is raised or lost, and which
// one a falling bubble meets. Owned by the drop field.
#pragma once

#include <array>
#include <optional>

#include "app/views/playLevelScene/ZhangYu.h"
#include "config.h"

namespace hexwick {

class Random;

class ZhangYuTable {
public:
    bool isFull() const;

    /// A free spot in one of the two areas. The table must not be full.
    Vec2 zhangYuGetPosition(Random& random) const;
    /// Into the lowest free slot.
    void addZhangYu(ZhangYu& bumper);

    /// For a full table: raises the first bumper below `type`, and at least to one above the lowest kind.
    void raise(ZhangYuType type);

    /// Sends off up to `count` unshielded bumpers, from the highest slot.
    void removeZhangYu(int count);

    /// The slot of the first bumper that a bubble centred on `point` touches.
    std::optional<int> checkCollision(Vec2 point) const;

    /// Null for an empty slot. Slots count from 0.
    ZhangYu* at(int slot) const { return slots.at(static_cast<std::size_t>(slot)); }

private:
    std::optional<int> findWithin(double reach, Vec2 point) const;
    const Rect& zhangYuGetLeftOrRight(Random& random) const;

    std::array<Handle<ZhangYu>, MAX_ZHANGYU_NUM> slots;
};

}  // namespace hexwick
