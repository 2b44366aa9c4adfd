// The last stage of the mix. It turns the whole mix down the instant that it would clip, and lets it
// recover slowly, so that a flood of effects sounds full and never crackles.
#pragma once

#include <span>

namespace hexwick {

class Limiter {
public:
    static constexpr float CEILING = 0.97F;

    /// A quiet mix comes out multiplied by `fullGain`.
    Limiter(int sampleRate, float fullGain);

    /// In place, over left and right samples by turns.
    void process(std::span<float> stereo);

private:
    float fullGain;
    float recovery;  ///< The share of the lost gain that comes back with each sample.
    float gain;
};

}  // namespace hexwick
