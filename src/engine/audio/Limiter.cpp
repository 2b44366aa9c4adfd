/*
 * Scales both channels by one gain, which keeps the balance between left and right.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace hexwick {
namespace {

constexpr double RECOVERY_SECONDS = 0.25;

}  // namespace

Limiter::Limiter(int sampleRate, float fullGain)
    : fullGain(fullGain), recovery(static_cast<float>(1 / (RECOVERY_SECONDS * sampleRate))), gain(fullGain) {}

void Limiter::process(std::span<float> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        gain += (fullGain - gain) * recovery;
        // A peak of 2 at gain 1 sets the gain to 0.485, so 0.97 comes out. Silence never gets
        // here, so nothing is divided by 0.
        if (peak * gain > CEILING) gain = CEILING / peak;
        stereo[i] *= gain;
        stereo[i + 1] *= gain;
    }
}

}  // namespace hexwick
