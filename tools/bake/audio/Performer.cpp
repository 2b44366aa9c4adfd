/*
 * Turns the notes of a part into a sorted list of key events, then alternates between rendering
 * audio up to the next event and applying that event to a FluidSynth instrument. The growing
 * signal is the clock: its size tells how far the synth has been played.
 */
#include "bake/audio/Performer.h"

#include <algorithm>
#include <memory>

#include <fluidsynth.h>

#include "bake/core/Files.h"

namespace hexwick::bake::audio {
namespace {

// Channels count from 0, so this is MIDI's channel 10, which General MIDI keeps for drums.
constexpr int DRUM_CHANNEL = 9;
constexpr double RING_SECONDS = 2.5;
constexpr double VELOCITY_SPREAD = 5;

/// A key goes down, or comes up if the velocity is 0.
struct KeyEvent {
    // The order of the fields is the order of sorting. At the same sample a release, with velocity
    // 0, comes before a press, so a key that is struck again at once is not silenced by the end of
    // its previous note.
    std::size_t sample;
    int velocity;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> toEvents(const Part& part, Noise& noise) {
    std::vector<KeyEvent> events;
    for (const Note& note : part.notes) {
        // One random number per note, drawn in the order of the part and before sorting, which
        // keeps the result repeatable.
        const int velocity = note.velocity + static_cast<int>(VELOCITY_SPREAD * noise.next());
        events.push_back({toSamples(note.start), velocity, note.key});
        events.push_back({toSamples(note.start + note.length), 0, note.key});
    }
    std::sort(events.begin(), events.end());
    return events;
}

/// Stops FluidSynth from probing sound cards, and from warning that it may not pin the font in memory.
bool quietenLibrary() {
    const char* noDrivers[] = {nullptr};
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    return fluid_audio_driver_register(noDrivers) == FLUID_OK;
}

class Instrument {
public:
    explicit Instrument(const Part& part) : channel(part.program ? 0 : DRUM_CHANNEL) {
        // Must run before the first settings are made, since FluidSynth accepts a choice of
        // drivers only until then. Being static, it runs once for all instruments.
        [[maybe_unused]] static const bool IS_QUIET = quietenLibrary();
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
        // Reverb and chorus are off because the mix adds its own room.
        for (const char* extra : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings.get(), extra, 0);
        }
        synth.reset(new_fluid_synth(settings.get()));
        if (fluid_synth_sfload(synth.get(), HEXWICK_SOUND_FONT, 1) == FLUID_FAILED) {
            throw BakeError(HEXWICK_SOUND_FONT ": the sound font cannot be loaded");
        }
        // Recipes count programs from 1 and FluidSynth from 0. Drums keep the channel's own kit.
        if (part.program) fluid_synth_program_change(synth.get(), channel, *part.program - 1);
        fluid_synth_set_gen(synth.get(), channel, GEN_FINETUNE, static_cast<float>(part.cents));
    }

    // FluidSynth takes a note-on with velocity 0 as a note-off, so one call serves both kinds of
    // event.
    void press(const KeyEvent& event) { fluid_synth_noteon(synth.get(), channel, event.key, event.velocity); }

    /// Goes on until `signal` has `end` samples.
    void record(Signal& signal, std::size_t end) {
        const std::size_t start = signal.size();
        // Events at the same sample need no audio between them.
        if (end <= start) return;
        Signal left(end - start), right(end - start);
        fluid_synth_write_float(synth.get(), static_cast<int>(end - start), left.data(), 0, 1, right.data(),
                                0, 1);
        // Both sides are added into one channel; panning is left to the mix.
        mixInto(signal, left, start, 1);
        mixInto(signal, right, start, 1);
    }

private:
    int channel;
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr,
                                                                                 delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them, as it still uses them.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

}  // namespace

Signal perform(const Part& part, Noise& noise) {
    Instrument instrument(part);
    Signal signal;
    for (const KeyEvent& event : toEvents(part, noise)) {
        instrument.record(signal, event.sample);
        instrument.press(event);
    }
    // The last event is a release, and this lets the sound die away after it.
    instrument.record(signal, signal.size() + toSamples(RING_SECONDS));
    return signal;
}

}  // namespace hexwick::bake::audio
