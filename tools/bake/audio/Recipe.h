// What a file under assets/audio says, once read. docs/sound.md explains each setting.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "bake/audio/Signal.h"

namespace hexwick::bake::audio {

enum class Source { Sine, Saw, Square, Noise, Strike, Voice };

/// One way in which a struck body rings: its pitch against the lowest, its strength, how fast it dies.
struct Mode {
    double ratio, gain, damping;
};
using Body = std::array<Mode, 4>;

/// The three resonances of a mouth, each gliding from vowel to vowel.
using Formants = std::array<Sweep, 3>;

struct Wobble {
    double hertz = 0;
    double depth = 0;
};

/// One synthesised ingredient: a source, filtered and shaped, that sounds once or several times.
struct Layer {
    Source source = Source::Sine;
    double at = 0;
    double length = 0;
    double gain = 0;

    Sweep pitch;
    Wobble vibrato;
    double rough = 0;
    Body body{};
    Formants formants;
    double breath = 0;

    Sweep lowPass, bandPass, highPass;
    double q = 0;
    double drive = 0;

    double attack = 0;
    double hold = 0;
    double decay = 0;
    Wobble tremolo;

    /// The semitones by which each hit is shifted.
    std::vector<double> hits;
    double every = 0;
    double fade = 0;
    double scatter = 0;
};

struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
};

/// One sound-font instrument and all that it plays.
struct Part {
    /// Its General MIDI number, from 1; none for the drum kit.
    std::optional<int> program;
    double gain = 0;
    double pan = 0;
    /// Retunes an instrument whose samples are sharp or flat.
    double cents = 0;
    std::vector<Note> notes;
};

struct Room {
    double seconds = 0;
    double gain = 0;
};

struct Recipe {
    double loudness = 0;
    bool isStereo = false;
    std::optional<double> loopSeconds;
    std::optional<Room> room;
    std::vector<Layer> layers;
    std::vector<Part> parts;
};

/// Throws a BakeError that names `file` and the line of the first mistake.
Recipe parseRecipe(std::string_view file, std::string_view text);

}  // namespace hexwick::bake::audio
