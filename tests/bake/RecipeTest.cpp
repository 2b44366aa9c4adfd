/*
 * Checks sound recipes from their text to the encoded result. parseRecipe turns the text into
 * parts and hits, mixDown renders these to one signal per channel, and encodeOgg packs them. The
 * tests look at error messages, note lists, or the pitch and length of what was rendered. One more
 * test holds the loudness meter against a known tone.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "bake/audio/Loudness.h"
#include "bake/audio/Mixdown.h"
#include "bake/audio/Recipe.h"
#include "bake/audio/SoundFile.h"
#include "bake/core/Files.h"

namespace hexwick::bake::audio {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

Sound render(std::string_view text) {
    return mixDown(parseRecipe("test.sound", text));
}

/// The pitch between two times, from the upward crossings of zero.
double hertzOf(const Signal& signal, double from, double to) {
    int crossings = 0;
    for (std::size_t i = toSamples(from); i < toSamples(to); ++i)
        crossings += signal[i] < 0 && signal[i + 1] >= 0;
    return crossings / (to - from);
}

TEST(SoundRecipe, AMistakeIsReportedWithItsFileAndLine) {
    // An indented line continues the statement above it, yet a mistake there is reported with its
    // own line. A phrase is unknown until it is complete, so it can't contain itself. A recipe
    // without sound has no line to blame and names just the file.
    const std::pair<const char*, const char*> cases[] = {
        {"# A comment\n\nbeep len=1", "pop.sound:3: 'beep' is no keyword"},
        {"sine len=1", "pop.sound:1: 'sine' needs pitch="},
        {"noise len=1\n    pitch=440", "pop.sound:2: 'pitch=440' means nothing to noise"},
        {"sine pitch=440>H4 len=1", "pop.sound:1: 'H4' is no number"},
        {"noise len=0.1 hold=0.2", "pop.sound:1: '0.2' is no number from 0 to"},
        {"noise len=1 repeat=3", "pop.sound:1: 'noise' needs every="},
        {"strike body=cheese pitch=A4 len=1", "pop.sound:1: 'cheese' is no body"},
        {"loudness", "pop.sound:1: 'loudness' needs a word"},
        {"play harp C4", "pop.sound:1: 'harp' is no part"},
        {"noise len=1\npart harp program=47", "pop.sound:2: 'harp' never plays"},
        {"phrase a C4:8 |\n    C4:7 |", "pop.sound:2: '|' comes 7 steps into a bar of 8"},
        {"phrase a C4 a", "pop.sound:1: 'a' is no note, drum or phrase"},
        {"phrase a C4\nphrase a D4", "pop.sound:2: 'a' is already a phrase"},
        {"# Nothing", "pop.sound: makes no sound"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { parseRecipe("pop.sound", mistake.first); },
                    ThrowsMessage<BakeError>(StartsWith(mistake.second)));
    }
}

TEST(SoundRecipe, PhrasesAreRepeatedMovedAndTimed) {
    // At tempo 60 a beat lasts a second and has two steps, so a step is 0.5 s and a bar 2 s. Bars
    // count from 1, so bar 2 starts at 2 s. F#4 is note 66, moved down by 2 to 64, held for three
    // steps and played twice. The chord follows at 6 s as notes 60 and 63.
    const Recipe recipe = parseRecipe("tune.sound",
                                      "tempo 60 beat=2 bar=4\n"
                                      "part harp program=47\n"
                                      "phrase motif F#4!:3 . |  # The sharp opens no comment.\n"
                                      "play harp bar=2 legato=1 motif^-2*2 C4+Eb4?\n");
    EXPECT_THAT(recipe.parts.at(0).notes, ElementsAre(FieldsAre(2, 1.5, 64, 108), FieldsAre(4, 1.5, 64, 108),
                                                      FieldsAre(6, 0.5, 60, 64), FieldsAre(6, 0.5, 63, 64)));
}

TEST(SoundRecipe, HitsSoundAtTheirPitchesAndTimes) {
    // The second hit starts at 1 s, twelve semitones higher, which doubles the pitch. Both spans
    // lie inside the 0.45 s hold, and the sound ends at 1 + 0.5 s.
    const Signal signal = render("sine pitch=A4 len=0.5 hold=0.45 steps=0,12 every=1").front();
    EXPECT_THAT(hertzOf(signal, 0.1, 0.4), DoubleNear(440, 5));
    EXPECT_THAT(hertzOf(signal, 1.1, 1.4), DoubleNear(880, 5));
    EXPECT_NEAR(toSeconds(signal.size()), 1.5, 0.02);
}

TEST(SoundRecipe, ALoopHearsItsOwnTailAtItsStart) {
    // The loop is one second long and the tone runs from 0.9 to 1.3 s, so its last 0.3 s must wrap
    // round to the start. It is held until 1.2 s, hence the span up to 0.2.
    const Signal signal = render("loop bars=1\nsine pitch=500 at=0.9 len=0.4 hold=0.3").front();
    ASSERT_EQ(signal.size(), SAMPLE_RATE);
    EXPECT_THAT(hertzOf(signal, 0, 0.2), DoubleNear(500, 6));
    // The wrapped part must come in at nearly full strength, for a dip would be heard each time
    // the loop comes round.
    EXPECT_GT(peakOf(Signal(signal.begin(), signal.begin() + 100)), 0.9 * peakOf(signal));
}

TEST(SoundRecipe, AlwaysBakesToTheSameBytes) {
    // Noise, scatter and room are where chance could creep in, so two separate renderings must
    // agree on them byte for byte.
    const auto text =
        "room len=0.2\nnoise len=0.1 repeat=3 every=0.1 scatter=2\npart a program=13\nplay a C5 E5";
    EXPECT_TRUE(encodeOgg(render(text)) == encodeOgg(render(text)));
}

TEST(Loudness, AgreesWithTheStandardsReferenceTone) {
    // A full-scale sine has a mean square of 0.5, which is -3.01 dB. At 997 Hz the meter's filter
    // gain and the standard's constant offset cancel out.
    Signal tone(SAMPLE_RATE);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(std::sin(TAU * 997 * toSeconds(i)));
    EXPECT_NEAR(loudnessOf({tone}), -3.01, 0.1);
}

}  // namespace
}  // namespace hexwick::bake::audio
