/*
 * Reads the score statements of a recipe and builds the parts with their notes. Words are composed
 * into phrases measured in steps, which can be named and used inside later phrases; only `play`
 * turns steps into seconds and adds the notes to a part. Tempo, phrases and parts are kept between
 * statements, so each must be set before the line that uses it.
 */
#include "bake/audio/ScoreReader.h"

#include <cmath>

#include <fmt/core.h>

namespace hexwick::bake::audio {
namespace {

constexpr int PLAIN_VELOCITY = 88;
constexpr int ACCENT_VELOCITY = 108;
constexpr int SOFT_VELOCITY = 64;
constexpr int HIGHEST_KEY = 127;

struct Drum {
    std::string_view name;
    int key;
};
// On the drum channel a key picks a drum, not a pitch. The keys are those of General MIDI.
constexpr Drum DRUMS[] = {{"kick", 36},  {"rim", 37},    {"snare", 38},  {"tom", 45},
                          {"crash", 49}, {"jingle", 54}, {"bongo", 60},  {"slap", 62},
                          {"conga", 63}, {"tumba", 64},  {"shaker", 70}, {"clave", 75}};

// Notes are tried before drums, and a word that is neither fails in the lookup.
int toKey(const Word& word) {
    const auto key = word.toKey();
    return key ? *key : word.lookUp(DRUMS, "note, drum or phrase").key;
}

/// Cuts a suffix such as ":3" off `word`, and gives its number.
double cutSuffix(Word& word, char mark, double fallback, Range range) {
    // Without the mark the word stays whole and the range is not applied to the fallback. "kick:3"
    // gives 3 and leaves "kick".
    const std::size_t place = word.text.rfind(mark);
    if (place == std::string_view::npos) return fallback;
    const double number = word.slice(place + 1).toNumber(range);
    word = word.slice(0, place);
    return number;
}

// Takes a closing "!" or "?" off the word, so that the name can be looked up afterwards.
int cutVelocity(Word& word) {
    const bool isAccent = word.text.ends_with('!');
    if (!isAccent && !word.text.ends_with('?')) return PLAIN_VELOCITY;
    word.text.remove_suffix(1);
    return isAccent ? ACCENT_VELOCITY : SOFT_VELOCITY;
}

}  // namespace

bool ScoreReader::read(Statement& statement) {
    const std::string_view keyword = statement.getKeyword().text;
    if (keyword == "tempo") {
        readTempo(statement);
    } else if (keyword == "part") {
        readPart(statement);
    } else if (keyword == "phrase") {
        readPhrase(statement);
    } else if (keyword == "play") {
        readPlay(statement);
    } else {
        // Not an error: the caller then reads the statement as a layer.
        return false;
    }
    return true;
}

std::vector<Part> ScoreReader::finish() const {
    std::vector<Part> finished;
    for (const auto& [name, part] : parts) {
        if (part.notes.empty()) name.fail("never plays");
        finished.push_back(part);
    }
    return finished;
}

// At 120 beats a minute and 4 steps a beat, a step lasts 0.5 / 4 = 0.125 s. Notes already played
// are in seconds and keep their times. A missing `bar` leaves the bar as it was.
void ScoreReader::readTempo(Statement& statement) {
    const double beatSeconds = 60 / statement.takeWord().toNumber({20, 400});
    stepSeconds = beatSeconds / statement.takeNumber("beat", 4, {1, 16});
    stepsPerBar = statement.takeNumber("bar", stepsPerBar, {1, 64});
}

void ScoreReader::readPart(Statement& statement) {
    const Word name = statement.takeWord();
    const Word program = statement.require("program");
    Part part{.gain = statement.takeNumber("gain", 0, {-60, 20}),
              .pan = statement.takeNumber("pan", 0, {-1, 1}),
              .cents = statement.takeNumber("cents", 0, {-99, 99})};
    // For drums the program stays empty, by which the performer picks the drum channel.
    if (program.text != "drums") part.program = static_cast<int>(program.toNumber({1, 128}));
    parts.push_back({name, part});
}

void ScoreReader::readPhrase(Statement& statement) {
    const Word name = statement.takeWord();
    // Composed before it is stored, so a phrase can contain only phrases from above and never
    // itself.
    if (!phrases.emplace(name.text, compose(statement.takeWords())).second) name.fail("is already a phrase");
}

void ScoreReader::readPlay(Statement& statement) {
    const Word name = statement.takeWord();
    Part& part = findPart(name);
    // Bars count from 1: with bars of 2 s, bar 3 starts at 4 s.
    const double start = (statement.takeNumber("bar", 1, {1, 500}) - 1) * getBarSeconds();
    const double legato = statement.takeNumber("legato", 0.92, {0.1, 16});
    for (Note note : compose(statement.takeWords()).notes) {
        // Checked here and not in compose, since shifts add up through nested phrases and only the
        // final key counts.
        if (note.key < 0 || note.key > HIGHEST_KEY) name.fail("is moved off the keyboard");
        note.start = start + note.start * stepSeconds;
        // Shortens or stretches the sound alone; the next note still starts on its step.
        note.length *= stepSeconds * legato;
        part.notes.push_back(note);
    }
}

Part& ScoreReader::findPart(const Word& name) {
    for (NamedPart& candidate : parts) {
        if (candidate.name.text == name.text) return candidate.part;
    }
    name.fail("is no part");
}

// Lays the words end to end, with `steps` as the running position.
ScoreReader::Phrase ScoreReader::compose(const std::vector<Word>& words) const {
    Phrase whole;
    for (Word word : words) {
        if (word.text == "|") {
            checkBarLine(word, whole);
            continue;
        }
        // The count is cut off first, so it must be written last: "riff^12*2" plays riff twice, 12
        // semitones up. "riff*2^12" fails, as "2^12" is no number.
        const int times = static_cast<int>(cutSuffix(word, '*', 1, {1, 256}));
        const int shift = static_cast<int>(cutSuffix(word, '^', 0, {-48, 48}));
        const Phrase piece = toPhrase(word);
        for (int time = 0; time < times; ++time, whole.steps += piece.steps) {
            for (const Note& note : piece.notes) {
                whole.notes.push_back(
                    {whole.steps + note.start, note.length, note.key + shift, note.velocity});
            }
        }
    }
    return whole;
}

void ScoreReader::checkBarLine(const Word& line, const Phrase& phrase) const {
    // Fractional lengths may not add up exactly, so a tiny miss on either side of the line passes.
    // In a bar of 16, a position of 20 is reported as 4 steps in.
    if (std::abs(std::remainder(phrase.steps, stepsPerBar)) < 1e-6) return;
    line.fail(
        fmt::format("comes {} steps into a bar of {}", std::fmod(phrase.steps, stepsPerBar), stepsPerBar));
}

ScoreReader::Phrase ScoreReader::toPhrase(const Word& word) const {
    // The whole word is tried first, so a phrase hides a note or drum of the same name.
    if (const auto known = phrases.find(word.text); known != phrases.end()) return known->second;
    Word chord = word;
    // The length is cut before the accent, which fixes their order: "kick+crash!:2" gives two
    // notes of 2 steps at velocity 108.
    Phrase phrase{.steps = cutSuffix(chord, ':', 1, {0.1, 256})};
    // A rest takes up its steps but adds no note.
    if (chord.text == ".") return phrase;
    const int velocity = cutVelocity(chord);
    for (const Word& name : chord.split('+')) {
        phrase.notes.push_back({.length = phrase.steps, .key = toKey(name), .velocity = velocity});
    }
    return phrase;
}

}  // namespace hexwick::bake::audio
