#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/sdl/MixerAudio.h"

namespace hexwick {
namespace {

// The one line of a silent start says why, in SDL's words, when it is not that the machine has no card.
TEST(MixerAudio, WithoutSoundItsOneLineSaysWhy) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "absent", 1), 0);
    testing::internal::CaptureStderr();
    { const MixerAudio silent; }
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "hexwick: the sound could not start (Audio target 'absent' not available), so the game is silent\n");
}

}  // namespace
}  // namespace hexwick
