/*
 * Checks sound playback at three levels without a real device. Audio is tested against a device
 * that just records, Voices against a plain set of busy voices, and Limiter against computed
 * samples. In the Voices tests the caller gives the time, so the results don't depend on a clock.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/Voices.h"
#include "engine/resources/MissingAssets.h"
#include "engine/resources/Resources.h"
#include "support/ScratchFolder.h"

namespace hexwick {
namespace {

using testing::ElementsAre;

struct AudioTest : testing::Test {
    AudioTest() {
        // The files are empty: they need to be found, but nothing decodes them.
        for (const char* name : {"pop.wav", "hum.wav", "theme.ogg"}) folder.write(name, "");
    }

    ScratchFolder folder;
    Resources resources{folder.getPath()};
    MissingAssets missing;
    RecordingAudio device;
    // Audio is built from the members above it, so it must be declared after them.
    Audio audio{device, resources, missing};
};

TEST_F(AudioTest, AHandleReachesOnlyItsOwnSound) {
    const SoundHandle pop = audio.playSound("pop.wav");
    const SoundHandle hum = audio.playSound("hum.wav", true);
    audio.stopSound(pop);
    EXPECT_THAT(device.getLoops(), ElementsAre("hum.wav"));
    audio.pauseAllSounds();
    EXPECT_THAT(device.getLoops(), ElementsAre());
    audio.resumeAllSounds();
    EXPECT_THAT(device.getLoops(), ElementsAre("hum.wav"));
    audio.stopSound(hum);
    EXPECT_THAT(device.getLoops(), ElementsAre());
    // The record of played sounds keeps both names after the sounds have stopped, while the list
    // of loops shows what is sounding now.
    EXPECT_THAT(device.getPlayed(), ElementsAre("pop.wav", "hum.wav"));
}

TEST_F(AudioTest, AMissingFileIsReportedAndPlayGoesOn) {
    audio.playMusic("theme.ogg");
    // A sound that couldn't start still gives a handle, and stopping it must do no harm.
    audio.stopSound(audio.playSound("absent.wav"));
    audio.playMusic("absent.ogg");
    EXPECT_THAT(missing.getNames(), ElementsAre("absent.ogg", "absent.wav"));
    EXPECT_THAT(device.getPlayed(), ElementsAre());
    // The missing piece must not have stopped the theme that was already playing.
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(AudioTest, TheRecordKeepsOnlyTheLatestSounds) {
    audio.playSound("hum.wav");
    // These fill the whole record and push out the hum that came before them.
    for (std::size_t i = 0; i < RecordingAudio::CAPACITY; ++i) audio.playSound("pop.wav");
    EXPECT_EQ(device.countPlayed("hum"), 0);
    EXPECT_EQ(device.countPlayed("pop"), RecordingAudio::CAPACITY);
}

/// No sound ends by itself here; one that is told to fade is gone at once.
struct VoicesTest : testing::Test {
    std::optional<SoundHandle> play(const std::string& name, double time, bool loop = false) {
        // The number goes up even when the request is refused, so no two requests share a handle.
        const SoundHandle handle{++started};
        const auto grant = voices.claim({handle, name, loop, time});
        if (!grant) return std::nullopt;
        // A grant may come at the cost of another voice, which has to leave the set here, because
        // Voices asks the set which voices are busy.
        if (grant->toFade) sounding.erase(*grant->toFade);
        sounding.insert(grant->voice);
        return handle;
    }

    std::set<int> sounding;
    std::uint64_t started = 0;
    Voices voices{[this](int voice) { return sounding.contains(voice); }};
};

TEST_F(VoicesTest, PopsInOneFrameAreOnePop) {
    EXPECT_TRUE(play("pop", 1));
    // The second pop comes a millisecond after the first and is refused. A different sound at the
    // same moment is let through.
    EXPECT_FALSE(play("pop", 1.001));
    EXPECT_TRUE(play("chime", 1.001));
}

TEST_F(VoicesTest, ARunOfPopsIsAllHeardOnAFewVoices) {
    // No voice ends by itself, so after the first few each new pop can be granted only by fading
    // an older one of the same name.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(play("pop", i * 0.05));
    EXPECT_EQ(sounding.size(), Voices::MAX_PER_SOUND);
}

TEST_F(VoicesTest, WhenAllAreBusyTheOldestEffectMakesWayButNeverALoop) {
    const auto hum = play("hum", 0, true);
    const auto oldest = play("first", 1);
    // Together with the hum and the first effect this asks for COUNT + 1 voices, so one must go.
    // The hum is the oldest, but it loops, so the first effect is dropped.
    for (int i = 2; i <= Voices::COUNT; ++i) EXPECT_TRUE(play(std::to_string(i), i));
    EXPECT_TRUE(voices.find(hum.value()));
    EXPECT_FALSE(voices.find(oldest.value()));
}

TEST(Limiter, HoldsALoudMixUnderTheCeilingAndThenRecovers) {
    constexpr int RATE = 8000;
    Limiter limiter(RATE, 2);
    const auto peakOfSeconds = [&](int seconds, float amplitude) {
        // One second takes 2 * RATE samples. The limiter is captured by reference, so its state
        // carries over from each call to the next.
        std::vector<float> samples(2 * RATE * seconds);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = amplitude * std::sin(i * 0.1F);
        limiter.process(samples);
        return *std::ranges::max_element(samples);
    };
    EXPECT_NEAR(peakOfSeconds(1, 0.2F), 0.4, 1e-3);
    // The loud second is held at the ceiling. The quiet tone after it must again come out at 0.4,
    // twice its input, which shows that the gain has recovered.
    EXPECT_NEAR(peakOfSeconds(1, 20), Limiter::CEILING, 1e-3);
    EXPECT_NEAR(peakOfSeconds(2, 0.2F), 0.4, 1e-3);
}

}  // namespace
}  // namespace hexwick
