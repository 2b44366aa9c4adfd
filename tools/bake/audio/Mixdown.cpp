/*
 * Mixes layers and parts dry, adds the room, strips the rumble, cuts the result to length and sets
 * its level. The level comes last because every earlier step changes the loudness, and the cut
 * follows the filters because they lengthen the sound.
 */
#include "bake/audio/Mixdown.h"

#include <algorithm>
#include <cmath>

#include "bake/audio/Loudness.h"
#include "bake/audio/Performer.h"
#include "bake/audio/Reverb.h"
#include "bake/audio/Synthesiser.h"

namespace hexwick::bake::audio {
namespace {

/// Every part is first made this loud, which is about as loud as a layer, so that gains mean what they say.
constexpr double PART_LOUDNESS = -10;
constexpr double RUMBLE_HERTZ = 35;
constexpr double SETTLING_SECONDS = 0.1;
/// A tail this many decibels under the peak is not worth its memory.
constexpr double TAIL_FLOOR = -42;
constexpr double FADE_IN_SECONDS = 0.0005;
constexpr double FADE_OUT_SHARE = 0.15;

// Pan runs from -1 to 1 and keeps the total power: 0 gives both sides a factor of 1, while 1 gives
// 0 and 1.41. With one channel it is ignored.
void place(Sound& sound, const Signal& signal, double gain, double pan) {
    if (sound.size() == 1) return mixInto(sound[0], signal, 0, gain);
    mixInto(sound[0], signal, 0, gain * std::sqrt(1 - pan));
    mixInto(sound[1], signal, 0, gain * std::sqrt(1 + pan));
}

Sound mixDry(const Recipe& recipe) {
    // Shared by all layers and parts in turn, so adding or moving one changes the random numbers
    // that later ones get.
    Noise noise;
    Signal layers;
    for (const Layer& layer : recipe.layers) synthesise(layer, noise, layers);
    Sound sound(recipe.isStereo ? 2 : 1, layers);
    for (const Part& part : recipe.parts) {
        const Sound solo{perform(part, noise)};
        // A solo at -20 with a part gain of -3 is raised by -10 + 20 - 3 = 7 dB.
        place(sound, solo.front(), fromDecibels(PART_LOUDNESS - loudnessOf(solo) + part.gain), part.pan);
    }
    return sound;
}

void removeRumble(Signal& signal) {
    // Room for the filter to ring out instead of being cut short.
    signal.resize(signal.size() + toSamples(SETTLING_SECONDS));
    Filter filter(RUMBLE_HERTZ);
    for (float& sample : signal) sample = static_cast<float>(filter.step(sample).high);
}

/// What rings on past the end is heard over the beginning, just as if the players went round again.
void wrapTail(Signal& signal, std::size_t length) {
    // A tail longer than the loop folds over repeatedly: with a length of 100, sample 250 is added
    // to sample 50. Length must not be 0.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

// Steps back from the end while all channels are below the floor, so they share one length of at
// least 1. In a silent sound nothing is below a floor of 0, and nothing is cut.
std::size_t audibleLength(const Sound& sound) {
    const double floor = peakOf(sound) * fromDecibels(TAIL_FLOOR);
    std::size_t length = sound.front().size();
    const auto isQuiet = [&](const Signal& channel) { return std::abs(channel[length - 1]) < floor; };
    while (length > 1 && std::ranges::all_of(sound, isQuiet)) --length;
    return length;
}

void closeEnds(Signal& signal, std::size_t length) {
    signal.resize(length);
    const double fadeOutSeconds = FADE_OUT_SHARE * toSeconds(length);
    for (std::size_t i = 0; i < length; ++i) {
        // The lowest ramp wins, and the first and last samples become 0. One second of sound fades
        // out over its last 0.15 s.
        const double gain =
            std::min({1.0, toSeconds(i) / FADE_IN_SECONDS, toSeconds(length - 1 - i) / fadeOutSeconds});
        signal[i] *= static_cast<float>(gain);
    }
}

void setLevel(Sound& sound, double loudness) {
    // Wanting +4 dB with a peak at -5 dB gives only +2, since the ceiling is -3.
    const double gain = std::min(loudness - loudnessOf(sound), PEAK_CEILING - toDecibels(peakOf(sound)));
    for (Signal& channel : sound) amplify(channel, fromDecibels(gain));
}

}  // namespace

Sound mixDown(const Recipe& recipe) {
    Sound sound = mixDry(recipe);
    if (recipe.room) reverberate(sound, *recipe.room);
    for (Signal& channel : sound) removeRumble(channel);
    const std::size_t length = recipe.loopSeconds ? toSamples(*recipe.loopSeconds) : audibleLength(sound);
    const auto finish = recipe.loopSeconds ? wrapTail : closeEnds;
    for (Signal& channel : sound) finish(channel, length);
    setLevel(sound, recipe.loudness);
    return sound;
}

}  // namespace hexwick::bake::audio
