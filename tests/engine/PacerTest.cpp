/*
 * Checks how many fixed steps the pacer asks for as frames of differing lengths go by.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Pacer.h"

namespace hexwick {
namespace {

TEST(Pacer, MakesSixtyStepsASecondOnAnyDisplay) {
    // Each rate runs for about 100 s, so at 24 Hz 2400 frames must give 6000 steps, give or take
    // 2.
    for (const double hertz : {24.0, 30.0, 50.0, 59.94, 64.0, 75.0, 144.0}) {
        Pacer pacer;
        const int frames = static_cast<int>(100 * hertz);
        int steps = 0;
        for (int frame = 0; frame < frames; ++frame) steps += pacer.advance(1 / hertz);
        EXPECT_NEAR(steps, frames / hertz * STEPS_PER_SECOND, 2) << hertz;
    }
}

// The first frame is 2 ms short of a step, yet must already yield one.
TEST(Pacer, UnevenFramesDoNotMakeItStutter) {
    Pacer pacer;
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(pacer.advance(STEP_TIME + (frame % 2 ? 0.002 : -0.002)), 1);
}

TEST(Pacer, ALongHitchIsNotMadeUpFor) {
    Pacer pacer;
    EXPECT_EQ(pacer.advance(3600), Pacer::MAX_STEPS);
    // The rest of the hour was dropped, so a new step has just begun.
    EXPECT_EQ(pacer.advance(0.001), 0);
    EXPECT_NEAR(pacer.getSecondsToNextStep(), STEP_TIME - 0.001, 1e-9);
}

}  // namespace
}  // namespace hexwick
