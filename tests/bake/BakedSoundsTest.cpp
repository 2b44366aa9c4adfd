// Measures the files that the game really plays.
#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "bake/audio/Loudness.h"
#include "bake/audio/Mixdown.h"
#include "bake/audio/SoundFile.h"
#include "bake/core/Files.h"

namespace hexwick::bake::audio {
namespace {

struct Baked {
    std::string name;
    Recipe recipe;

    // The recipe comes from the source folder and the sound from the resource folder; the shared
    // file name joins them.
    Sound load(const char* extension) const {
        return loadSound(HEXWICK_RES_DIR "/audio/" + name + extension);
    }
    bool isMusic() const { return name.starts_with("bgm_"); }
};

std::vector<Baked> everySound() {
    std::vector<Baked> sounds;
    for (const Path& source : listFiles(HEXWICK_ASSETS_DIR "/audio", ".sound")) {
        sounds.push_back({source.stem(), parseRecipe(source.string(), readFile(source))});
    }
    // Without this check an empty folder would let every test here pass with nothing measured.
    EXPECT_FALSE(sounds.empty());
    return sounds;
}

double meanOf(const Signal& signal) {
    return std::accumulate(signal.begin(), signal.end(), 0.0) / signal.size();
}

/// How sharply a looped signal bends at a sample. A click is a sharp bend.
double bendAt(const Signal& loop, std::size_t i) {
    // The indices wrap round, but i must be at least 1, as i - 1 is unsigned. Callers add the
    // loop's length to reach its first samples.
    return std::abs(loop[(i - 1) % loop.size()] - 2 * loop[i % loop.size()] + loop[(i + 1) % loop.size()]);
}

void expectNoSeam(const Signal& loop) {
    double nearby = 0;
    // Starting two samples away keeps the bends at the join itself out of the reference.
    for (std::size_t away = 2; away < toSamples(0.001); ++away) {
        nearby = std::max({nearby, bendAt(loop, loop.size() + away), bendAt(loop, loop.size() - 1 - away)});
    }
    // These two bends span the join, from the last sample and from the first. They may be no
    // sharper than the signal within a millisecond around them.
    EXPECT_LE(std::max(bendAt(loop, loop.size() - 1), bendAt(loop, loop.size())), nearby + 1e-4);
}

void expectSilentEnds(const Signal& signal) {
    EXPECT_LT(std::abs(signal.front()), 1e-3);
    // Needs a signal of at least 20 samples.
    EXPECT_LT(peakOf(Signal(signal.end() - 20, signal.end())), 1e-3);
}

TEST(BakedSounds, AreAsLoudAsMeantAndNeitherClipNorClick) {
    for (const Baked& baked : everySound()) {
        SCOPED_TRACE(baked.name);
        const Sound sound = baked.load(".wav");
        EXPECT_NEAR(loudnessOf(sound), baked.recipe.loudness, 0.5);
        EXPECT_LT(toDecibels(peakOf(sound)), PEAK_CEILING + 0.01);
        for (const Signal& channel : sound) {
            EXPECT_LT(std::abs(meanOf(channel)), 1e-3);
            (baked.recipe.loopSeconds ? expectNoSeam : expectSilentEnds)(channel);
        }
    }
}

TEST(BakedSounds, AreTheSameInBothFormats) {
    for (const Baked& baked : everySound()) {
        SCOPED_TRACE(baked.name);
        const Sound ogg = baked.load(".ogg");
        // The sample counts must be equal, or a loop would have a different length in each format.
        EXPECT_EQ(ogg.front().size(), baked.load(".wav").front().size());
        EXPECT_NEAR(loudnessOf(ogg), baked.recipe.loudness, 1);
        EXPECT_LT(peakOf(ogg), 1);
    }
}

TEST(BakedSounds, MusicIsALongQuietLoopAndEffectsAreShortAndMono) {
    for (const Baked& baked : everySound()) {
        SCOPED_TRACE(baked.name);
        const Sound sound = baked.load(".wav");
        if (baked.isMusic()) {
            // Music without a loop length counts as 0 seconds and fails.
            EXPECT_GE(baked.recipe.loopSeconds.value_or(0), 60);
            EXPECT_LE(baked.recipe.loudness, -20);
        } else {
            EXPECT_EQ(sound.size(), 1);
            EXPECT_LT(toSeconds(sound.front().size()), baked.name == "popup" ? 0.1 : 4);
        }
    }
}

}  // namespace
}  // namespace hexwick::bake::audio
