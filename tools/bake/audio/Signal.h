// Samples, and the small parts that every stage of the synthesiser is built from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace hexwick::bake::audio {

constexpr int SAMPLE_RATE = 44100;
constexpr double TAU = 2 * std::numbers::pi;

/// One channel, with full scale at 1.
using Signal = std::vector<float>;
/// One channel or two, of the same length.
using Sound = std::vector<Signal>;

std::size_t toSamples(double seconds);
double toSeconds(std::size_t samples);
double fromDecibels(double decibels);
double toDecibels(double amplitude);
double fromSemitones(double semitones);

double peakOf(const Signal& signal);
double peakOf(const Sound& sound);
void amplify(Signal& signal, double gain);
/// Adds `source` to `mix` from sample `start` on, making `mix` longer if it must.
void mixInto(Signal& mix, const Signal& source, std::size_t start, double gain);

/// A positive value that glides through evenly spaced points by equal ratios, as the ear hears pitch.
struct Sweep {
    std::vector<double> points;

    bool isSet() const { return !points.empty(); }
    /// `progress` runs from 0 to 1.
    double at(double progress) const;
};

/// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    static constexpr double FLAT = std::numbers::sqrt2 / 2;

    Filter() = default;
    explicit Filter(double hertz, double q = FLAT) { tune(hertz, q); }

    void tune(double hertz, double q);
    Output step(double input);

private:
    double slope = 0;
    double damping = 1;
    double bandState = 0;
    double lowState = 0;
};

/// White noise, the same on every machine.
class Noise {
public:
    /// From -1 to 1.
    double next();

private:
    std::uint32_t state = 0x9e3779b9;
};

}  // namespace hexwick::bake::audio
