/*
 * Keeps the bumpers in a fixed row of slots and answers questions about them by position or by
 * kind. A new bumper needs a free slot and a spot from `zhangYuGetPosition`; once the table is
 * full, `raise` improves one instead. Removal frees slots from the end, so gaps can appear and
 * lookups must allow for empty ones.
 */
#include "app/views/playLevelScene/ZhangYuTable.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace hexwick {
namespace {

constexpr Rect LEFT_ZHANGYU_AREA{60, 165, 130, 110};
constexpr Rect RIGHT_ZHANGYU_AREA{290, 165, 130, 110};
constexpr double ZHANGYU_RADIUS = 8;
constexpr double ZHANGYU_MIN_DISTANCE = 55;
constexpr double REACH = BUBBLE_LENGTH + ZHANGYU_RADIUS;

constexpr auto isFree = [](const ZhangYu* bumper) { return bumper == nullptr; };

int drawBetween(double low, double high, Random& random) {
    return random.between(static_cast<int>(low), static_cast<int>(high));
}

}  // namespace

bool ZhangYuTable::isFull() const {
    return std::ranges::none_of(slots, isFree);
}

const Rect& ZhangYuTable::zhangYuGetLeftOrRight(Random& random) const {
    const auto isFilled = [this](const Rect& area) {
        const auto standsThere = [&](const ZhangYu* bumper) {
            return bumper && area.contains(bumper->getPosition());
        };
        // An area is filled when it holds half of all places, so three of the six.
        return std::ranges::count_if(slots, standsThere) == MAX_ZHANGYU_NUM / 2;
    };
    if (isFilled(LEFT_ZHANGYU_AREA)) return RIGHT_ZHANGYU_AREA;
    return isFilled(RIGHT_ZHANGYU_AREA) || random.sign() < 0 ? LEFT_ZHANGYU_AREA : RIGHT_ZHANGYU_AREA;
}

// Two bumpers can't block a whole area, so a draw soon succeeds.
Vec2 ZhangYuTable::zhangYuGetPosition(Random& random) const {
    while (true) {
        const Rect& area = zhangYuGetLeftOrRight(random);
        // The bounds are cut to whole numbers: the left area gives x from 60 to 190 and y from 165
        // to 275.
        const Vec2 point{drawBetween(area.x, area.right(), random), drawBetween(area.y, area.top(), random)};
        if (!findWithin(ZHANGYU_MIN_DISTANCE, point)) return point;
    }
}

void ZhangYuTable::addZhangYu(ZhangYu& bumper) {
    *std::ranges::find_if(slots, isFree) = bumper;
}

void ZhangYuTable::raise(ZhangYuType type) {
    // Slots are read without a null test, which is why the table must be full.
    const bool hasRed = std::ranges::any_of(
        slots, [](const ZhangYu* bumper) { return bumper->getType() == ZhangYuType::HONG; });
    // Asked for `HONG` with a red present, this gives `JIN`, and the first red turns gold. With no
    // red left it gives `LAN`, and the first gold turns blue. If all are blue, nothing changes.
    const ZhangYuType given = std::max(type, hasRed ? ZhangYuType::JIN : ZhangYuType::LAN);
    for (ZhangYu* bumper : slots) {
        if (bumper->getType() < given) return bumper->resetType(given);
    }
}

void ZhangYuTable::removeZhangYu(int count) {
    for (auto slot = slots.rbegin(); slot != slots.rend() && count > 0; ++slot) {
        // Empty and shielded slots are passed over without using up the count, so fewer than
        // `count` may go.
        if (!*slot || (*slot)->hasDun()) continue;
        // The slot is free at once, so a bumper that is still shrinking no longer meets bubbles.
        std::exchange(*slot, nullptr)->removeAnimation();
        --count;
    }
}

std::optional<int> ZhangYuTable::checkCollision(Vec2 point) const {
    // A cheap test of height spares most of the search. The left area speaks for both, as they
    // share the same bottom and height.
    if (point.y < LEFT_ZHANGYU_AREA.y - REACH || point.y > LEFT_ZHANGYU_AREA.top() + REACH)
        return std::nullopt;
    return findWithin(REACH, point);
}

std::optional<int> ZhangYuTable::findWithin(double reach, Vec2 point) const {
    for (int slot = 0; slot < MAX_ZHANGYU_NUM; ++slot) {
        // The lowest slot within reach wins, not the nearest bumper.
        if (at(slot) && distance(at(slot)->getPosition(), point) <= reach) return slot;
    }
    return std::nullopt;
}

}  // namespace hexwick
