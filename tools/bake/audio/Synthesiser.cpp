/*
 * Renders every hit of a layer and adds it to a mix. synthesise() makes a Hit for each entry,
 * which generates and filters its samples in order, then applies drive and envelope to the whole;
 * the result is levelled by its peak and placed in time. All hits draw from the one Noise passed
 * in, so adding, dropping or reordering a draw changes the random values of everything rendered
 * after it.
 */
#include "bake/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>

namespace hexwick::bake::audio {
namespace {

constexpr double HIGHEST_MODE = 16000;
// 275 samples, so a rough pitch takes a new random offset about 160 times a second.
constexpr std::size_t ROUGH_SAMPLES = SAMPLE_RATE / 160;
constexpr std::array FORMANT_GAINS{1.0, -0.9, 0.5};
constexpr std::array FORMANT_QS{5.0, 8.0, 10.0};
/// The part of the gap between two hits by which a scattered one may come late.
constexpr double SCATTER_DELAY = 0.7;

/// A falling ramp whose jump is rounded over two samples, so that it does not alias.
double sawAt(double cycles, double cyclesPerSample) {
    const double phase = cycles - std::floor(cycles);
    // These two are nonzero only within one sample after or before the jump. At phase 0 the result
    // is 1 - 0 - 1 + 0 = 0, halfway down the jump.
    const double sinceJump = std::max(0.0, 1 - phase / cyclesPerSample);
    const double untilJump = std::max(0.0, 1 - (1 - phase) / cyclesPerSample);
    return 1 - 2 * phase - sinceJump * sinceJump + untilJump * untilJump;
}

double envelopeAt(const Layer& layer, double time) {
    // Swings between 1 and 1 - depth, starting at 1, so tremolo only ever lowers the level.
    const double tremolo = 1 - layer.tremolo.depth * (1 - std::cos(TAU * layer.tremolo.hertz * time)) / 2;
    // With no attack this test is never true, so nothing is divided by zero.
    if (time < layer.attack) return tremolo * (1 - std::cos(std::numbers::pi * time / layer.attack)) / 2;
    const double held = layer.attack + layer.hold;
    if (time <= held) return tremolo;
    const double fallen = (time - held) / (layer.length - held);
    // The linear factor brings the end to zero whatever the decay, so the hit does not stop with a
    // click.
    return tremolo * (1 - fallen) * std::exp(-layer.decay * fallen);
}

/// One sounding of a layer, with its pitch and its filters moved by a ratio.
class Hit {
public:
    Hit(const Layer& layer, double ratio, Noise& noise) : layer(layer), ratio(ratio), noise(noise) {}

    Signal render() {
        Signal signal(toSamples(layer.length));
        for (std::size_t i = 0; i < signal.size(); ++i) {
            // Must come first: the source and the filters read the progress, pitch and phase set
            // here.
            advanceTo(i);
            signal[i] = static_cast<float>(filter(generate()));
        }
        shape(signal);
        return signal;
    }

private:
    void advanceTo(std::size_t sample) {
        const double time = toSeconds(sample);
        progress = time / layer.length;
        // Without a pitch, hertz and cycles stay 0 and no noise is drawn for roughness.
        if (!layer.pitch.isSet()) return;
        if (sample % ROUGH_SAMPLES == 0) roughness = layer.rough * noise.next();
        const double vibrato = layer.vibrato.depth * std::sin(TAU * layer.vibrato.hertz * time);
        hertz = layer.pitch.at(progress) * ratio * fromSemitones(vibrato + roughness);
        // Phase is summed step by step because the pitch moves; hertz times time would jump at
        // every change.
        cycles += hertz / SAMPLE_RATE;
    }

    double generate() {
        switch (layer.source) {
            case Source::Sine: return std::sin(TAU * cycles);
            case Source::Saw: return saw(0);
            // Two saws half a cycle apart differ by 1 in one half of the cycle and by -1 in the
            // other, and keep their rounded jumps.
            case Source::Square: return saw(0) - saw(0.5);
            case Source::Noise: return noise.next();
            case Source::Strike: return ring();
            case Source::Voice: return speak();
        }
        return 0;
    }

    double saw(double lead) const { return sawAt(cycles + lead, hertz / SAMPLE_RATE); }

    double ring() const {
        double sum = 0;
        for (const Mode& mode : layer.body) {
            // Leaves out modes that would near or pass half the sample rate and fold back as false
            // tones.
            if (hertz * mode.ratio > HIGHEST_MODE) continue;
            // Damping acts on progress, so it counts per length of the layer, not per second.
            sum += mode.gain * std::exp(-mode.damping * progress) * std::sin(TAU * cycles * mode.ratio);
        }
        return sum;
    }

    /// Buzzing cords and breath through a mouth. Breath leads at first, which gives a laugh its "h".
    double speak() {
        // Starts at four times the set breath and settles towards it: 0.2 begins at 0.8, leaving
        // the cords 0.2. Above 1 the cords are silent, not inverted.
        const double breath = layer.breath * (1 + 3 * std::exp(-10 * progress));
        const double throat = saw(0) * std::max(0.0, 1 - breath) + noise.next() * breath;
        double sum = 0;
        for (std::size_t i = 0; i < mouth.size(); ++i) {
            // The hit's ratio is not applied to the formants, so a higher hit keeps the same
            // mouth. All three sweeps must be set.
            mouth[i].tune(layer.formants[i].at(progress), FORMANT_QS[i]);
            sum += FORMANT_GAINS[i] * mouth[i].step(throat).band;
        }
        return sum;
    }

    double filter(double sample) {
        if (layer.bandPass.isSet()) sample = pass(bandPass, layer.bandPass, layer.q, sample).band;
        if (layer.lowPass.isSet()) sample = pass(lowPass, layer.lowPass, Filter::FLAT, sample).low;
        if (layer.highPass.isSet()) sample = pass(highPass, layer.highPass, Filter::FLAT, sample).high;
        return sample;
    }

    Filter::Output pass(Filter& stage, const Sweep& cutoff, double q, double sample) const {
        stage.tune(cutoff.at(progress) * ratio, q);
        return stage.step(sample);
    }

    void shape(Signal& signal) const {
        // Needs the peak of the finished signal, so it cannot run inside the sample loop. Dividing
        // by the peak makes the drive act alike on quiet and loud sources.
        const double push = layer.drive / peakOf(signal);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const double driven = layer.drive > 0 ? std::tanh(signal[i] * push) : signal[i];
            signal[i] = static_cast<float>(driven * envelopeAt(layer, toSeconds(i)));
        }
    }

    const Layer& layer;
    double ratio;
    Noise& noise;
    double progress = 0;
    double hertz = 0;
    double cycles = 0;
    double roughness = 0;
    std::array<Filter, 3> mouth;
    Filter lowPass, bandPass, highPass;
};

}  // namespace

void synthesise(const Layer& layer, Noise& noise, Signal& mix) {
    double index = 0;
    for (double semitones : layer.hits) {
        const Signal hit =
            Hit(layer, fromSemitones(semitones + layer.scatter * noise.next()), noise).render();
        // The first hit is never late. Later ones slip by at most 0.7 of a gap, so each still
        // starts before the next one's nominal time.
        const double delay = layer.scatter > 0 && index > 0 ? SCATTER_DELAY * std::abs(noise.next()) : 0;
        // Levels the hit so that its peak lands on the asked gain: with gain -6 and fade -3, the
        // third hit peaks at -12 dB whatever its source gave.
        const double gain = fromDecibels(layer.gain + layer.fade * index - toDecibels(peakOf(hit)));
        mixInto(mix, hit, toSamples(layer.at + (index + delay) * layer.every), gain);
        ++index;
    }
}

}  // namespace hexwick::bake::audio
