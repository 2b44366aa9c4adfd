/*
 * Runs each channel through an ear-weighting filter, keeps a running sum of the power over a
 * sliding window, and converts the highest sum to decibels.
 */
#include "bake/audio/Loudness.h"

#include <algorithm>
#include <cmath>

namespace hexwick::bake::audio {
namespace {

constexpr std::size_t WINDOW = SAMPLE_RATE / 5;
constexpr double LUFS_OFFSET = -0.691;

/// The head lifts the treble by 4 dB, and the ear all but misses the deepest bass.
class EarWeighting {
public:
    double step(double sample) {
        // The factors are about 2 dB for the middle band and 4 dB for the top.
        const Filter::Output split = shelf.step(sample);
        return rumble.step(split.low + 1.2587 * split.band + 1.5849 * split.high).high;
    }

private:
    Filter shelf{1682};
    Filter rumble{38.1, 0.5};
};

}  // namespace

// Needs at least one channel, and the others at least as long as the first.
double loudnessOf(const Sound& sound) {
    std::vector<EarWeighting> ears(sound.size());
    std::vector<double> window(WINDOW);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < sound.front().size(); ++i) {
        double power = 0;
        for (std::size_t channel = 0; channel < sound.size(); ++channel) {
            const double heard = ears[channel].step(sound[channel][i]);
            power += heard * heard;
        }
        // Adds the newest power and drops the one from WINDOW samples ago. The window starts as
        // zeros, so a shorter sound is averaged with silence.
        energy += power - window[i % WINDOW];
        window[i % WINDOW] = power;
        most = std::max(most, energy);
    }
    return LUFS_OFFSET + toDecibels(std::sqrt(most / static_cast<double>(WINDOW * sound.size())));
}

}  // namespace hexwick::bake::audio
