/*
 * Converts samples to seconds and decibels or semitones to ratios, and supplies the mixing,
 * gliding, filtering and noise that sounds are built with. The conversions and mixers keep no
 * state. A Filter and a Noise do: each step moves them on, so what they return depends on the
 * calls before it.
 */
#include "bake/audio/Signal.h"

#include <algorithm>
#include <cmath>

namespace hexwick::bake::audio {
namespace {

constexpr double SILENCE = 1e-9;
// The tangent in tune() grows without bound towards half the sample rate, so cutoffs stop at 19845
// Hz.
constexpr double HIGHEST_CUTOFF = 0.45 * SAMPLE_RATE;

}  // namespace

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) / SAMPLE_RATE;
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double toDecibels(double amplitude) {
    // Zero would give minus infinity; the floor makes it -180 dB.
    return 20 * std::log10(std::max(amplitude, SILENCE));
}

double fromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

double peakOf(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

double peakOf(const Sound& sound) {
    double peak = 0;
    for (const Signal& channel : sound) peak = std::max(peak, peakOf(channel));
    return peak;
}

void amplify(Signal& signal, double gain) {
    for (float& sample : signal) sample *= static_cast<float>(gain);
}

void mixInto(Signal& mix, const Signal& source, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) mix[start + i] += static_cast<float>(source[i] * gain);
}

// Needs at least one point. With points 100, 400 and 200, progress 0.25 gives place 0.5, so 100 *
// 4^0.5 = 200.
double Sweep::at(double progress) const {
    if (points.size() == 1) return points.front();
    const double place = progress * static_cast<double>(points.size() - 1);
    // At progress 1 the place is the last point itself, so the last pair must still serve.
    const std::size_t from = std::min(static_cast<std::size_t>(place), points.size() - 2);
    return points[from] * std::pow(points[from + 1] / points[from], place - static_cast<double>(from));
}

void Filter::tune(double hertz, double q) {
    slope = std::tan(std::numbers::pi * std::min(hertz, HIGHEST_CUTOFF) / SAMPLE_RATE);
    damping = 1 / q;
}

Filter::Output Filter::step(double input) {
    const double high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
    const double band = slope * high + bandState;
    const double low = slope * band + lowState;
    // The trace of offset keeps a silent filter out of denormal numbers, which are very slow.
    bandState = slope * high + band + SILENCE * SILENCE;
    lowState = slope * band + low;
    // Scaling by the damping holds the band's peak gain at 1 whatever q is.
    return {.low = low, .band = band * damping, .high = high};
}

double Noise::next() {
    // A xorshift never reaches zero from a nonzero state, so the result stays above -1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 2147483648.0 - 1;
}

}  // namespace hexwick::bake::audio
