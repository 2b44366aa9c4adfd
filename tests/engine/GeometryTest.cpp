/*
 * Checks a transform and its inverse on a single worked point.
 */
#include <gtest/gtest.h>

#include "engine/core/Geometry.h"

namespace hexwick {

TEST(Transform, TurnsClockwiseAboutItsPivotAndInverts) {
    // (10, 15) lies (0, 5) from the pivot; doubled that is (0, 10), turned clockwise (10, 0), and
    // placed (110, 50).
    const Transform map = Transform::placing({100, 50}, 90, {2, 2}, {10, 10});
    EXPECT_LT(distance(map({10, 15}), {110, 50}), 1e-9);
    EXPECT_LT(distance(map.inverse()({110, 50}), {10, 15}), 1e-9);
}

}  // namespace hexwick
