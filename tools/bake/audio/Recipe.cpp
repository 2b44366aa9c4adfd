/*
 * Reads a recipe statement by statement and fills in a Recipe. Each statement is a setting of the
 * whole sound, a line of the score, which goes to the ScoreReader, or else a layer. The readers of
 * a layer each take the settings they know out of the statement, and whatever is left at the end
 * is checked by expectNoMore. Scores are collected on the side and join the recipe once all
 * statements are read.
 */
#include "bake/audio/Recipe.h"

#include "bake/audio/ScoreReader.h"
#include "bake/audio/Statement.h"
#include "bake/core/Files.h"

namespace hexwick::bake::audio {
namespace {

constexpr Range TIME{0, 10};
// Serves both `len` and `every`. The lower end exceeds the default attack of 0.001, so a layer of
// any permitted length can do without an `attack`.
constexpr Range LENGTH{0.002, 10};
constexpr Range GAIN{-60, 20};
constexpr Range HERTZ{1, 20000};
constexpr Range SHARE{0, 1};
constexpr Range SEMITONES{-48, 48};
constexpr double USUAL_LOUDNESS = -16;

struct NamedSource {
    std::string_view name;
    Source source;
};
constexpr NamedSource SOURCES[] = {{"sine", Source::Sine},     {"saw", Source::Saw},
                                   {"square", Source::Square}, {"noise", Source::Noise},
                                   {"strike", Source::Strike}, {"voice", Source::Voice}};

struct NamedBody {
    std::string_view name;
    Body modes;
};
// Each mode is a ratio, a gain and a damping. Wood struck at 200 Hz has its second mode at 2.57 *
// 200 = 514 Hz, with 0.6 of the gain of the first.
constexpr NamedBody BODIES[] = {
    {"wood", {{{1, 1, 1}, {2.57, 0.6, 4}, {4.21, 0.35, 8}, {6.3, 0.2, 14}}}},
    {"barrel", {{{1, 1, 1}, {1.47, 0.7, 2}, {2.09, 0.6, 4}, {3.38, 0.4, 7}}}},
    {"skin", {{{1, 1, 0}, {1.59, 0.5, 4}, {2.14, 0.3, 7}, {2.65, 0.2, 10}}}},
    {"marimba", {{{1, 1, 0}, {2, 0.08, 3}, {4, 0.35, 8}, {9.9, 0.1, 24}}}},
    {"chime", {{{1, 1, 0}, {2.003, 0.35, 1.5}, {3.01, 0.18, 4}, {5.4, 0.1, 10}}}},
    {"bell", {{{1, 1, 0}, {2, 0.7, 0.7}, {2.4, 0.4, 2}, {4.07, 0.35, 4}}}},
    {"glass", {{{1, 1, 0}, {2.32, 0.55, 2}, {4.25, 0.3, 5}, {6.63, 0.15, 9}}}},
    {"iron", {{{1, 0.8, 1}, {1.41, 1, 1.5}, {2.76, 0.8, 2}, {3.93, 0.6, 4}}}},
};

// Formants are in hertz, for a throat of 1.
struct Vowel {
    std::string_view name;
    std::array<double, 3> formants;
};
constexpr Vowel VOWELS[] = {{"a", {730, 1090, 2440}}, {"e", {530, 1840, 2480}}, {"i", {290, 2250, 3000}},
                            {"o", {500, 840, 2410}},  {"u", {310, 800, 2240}},  {"r", {420, 1250, 1600}}};

// A note is tuned from key 69 at 440 Hz, so key 57 gives 440 * 2^(-12/12) = 220. Anything else
// must be a plain number of hertz.
double toHertz(const Word& word) {
    const auto key = word.toKey();
    return key ? 440 * fromSemitones(*key - 69) : word.toNumber(HERTZ);
}

// "200>400" gives two points and a single value gives one. A missing setting gives a sweep without
// points, which is how a layer shows that a filter was not asked for.
Sweep toSweep(const std::optional<Word>& value) {
    Sweep sweep;
    if (!value) return sweep;
    for (const Word& point : value->split('>')) sweep.points.push_back(toHertz(point));
    return sweep;
}

// The caller sets the range of the depth: semitones for vibrato, a share for tremolo. A missing
// setting leaves both numbers at 0.
Wobble toWobble(const std::optional<Word>& value, Range depth) {
    if (!value) return {};
    const auto pair = value->split(',');
    if (pair.size() != 2) value->fail("should be a rate and a depth, as in 6,0.5");
    return {.hertz = pair[0].toNumber(HERTZ), .depth = pair[1].toNumber(depth)};
}

void readMouth(Statement& statement, Layer& layer) {
    const double throat = statement.takeNumber("throat", 1, {0.5, 2.5});
    // Each vowel adds one point to all three formants, so they stay in step: "a>i" with a throat
    // of 1 makes the first glide from 730 to 290. A throat of 1.2 would start it at 876.
    for (const Word& name : statement.require("vowel").split('>')) {
        const Vowel& vowel = name.lookUp(VOWELS, "vowel");
        for (std::size_t i = 0; i < layer.formants.size(); ++i) {
            layer.formants[i].points.push_back(vowel.formants[i] * throat);
        }
    }
    layer.breath = statement.takeNumber("breath", 0.1, SHARE);
}

void readSource(Statement& statement, Layer& layer) {
    layer.source = statement.getKeyword().lookUp(SOURCES, "keyword").source;
    // Noise has no pitch, so `pitch`, `vibrato` and `rough` stay in the statement for expectNoMore
    // to find. The same goes for `body` without a strike and `vowel` without a voice.
    if (layer.source == Source::Noise) return;
    layer.pitch = toSweep(statement.require("pitch"));
    layer.vibrato = toWobble(statement.take("vibrato"), SEMITONES);
    layer.rough = statement.takeNumber("rough", 0, SEMITONES);
    if (layer.source == Source::Strike) layer.body = statement.require("body").lookUp(BODIES, "body").modes;
    if (layer.source == Source::Voice) readMouth(statement, layer);
}

void readFilters(Statement& statement, Layer& layer) {
    layer.lowPass = toSweep(statement.take("low"));
    layer.bandPass = toSweep(statement.take("band"));
    layer.highPass = toSweep(statement.take("high"));
    layer.q = statement.takeNumber("q", 1.5, {0.3, 50});
    layer.drive = statement.takeNumber("drive", 0, {0, 20});
}

// The order matters, as each value limits the next: the attack may not exceed the length, nor the
// hold what the attack leaves. With a length of 0.5 and an attack of 0.1, the hold can be 0.4 at
// most.
void readEnvelope(Statement& statement, Layer& layer) {
    layer.at = statement.takeNumber("at", 0, TIME);
    layer.length = statement.require("len").toNumber(LENGTH);
    layer.gain = statement.takeNumber("gain", 0, GAIN);
    layer.attack = statement.takeNumber("attack", 0.001, {0.0001, layer.length});
    layer.hold = statement.takeNumber("hold", 0, {0, layer.length - layer.attack});
    layer.decay = statement.takeNumber("decay", 3, {0, 20});
    layer.tremolo = toWobble(statement.take("tremolo"), SHARE);
}

// Hits are listed or counted: "0,4,7" under `steps` gives those three shifts, while a `repeat` of
// 3 with a `rise` of 2 gives 0, 2 and 4. With neither there is one unshifted hit.
void readHits(Statement& statement, Layer& layer) {
    if (const auto steps = statement.take("steps")) {
        for (const Word& step : steps->split(',')) layer.hits.push_back(step.toNumber(SEMITONES));
    } else {
        const int count = static_cast<int>(statement.takeNumber("repeat", 1, {1, 100}));
        const double rise = statement.takeNumber("rise", 0, SEMITONES);
        for (int hit = 0; hit < count; ++hit) layer.hits.push_back(hit * rise);
    }
    // Required only here, since a single hit has no spacing.
    if (layer.hits.size() > 1) layer.every = statement.require("every").toNumber(LENGTH);
    layer.fade = statement.takeNumber("fade", 0, GAIN);
    layer.scatter = statement.takeNumber("scatter", 0, SEMITONES);
}

Layer readLayer(Statement& statement) {
    Layer layer;
    readSource(statement, layer);
    readFilters(statement, layer);
    readEnvelope(statement, layer);
    readHits(statement, layer);
    return layer;
}

void read(Statement& statement, Recipe& recipe, ScoreReader& score) {
    const std::string_view keyword = statement.getKeyword().text;
    if (keyword == "loudness") {
        recipe.loudness = statement.takeWord().toNumber({-40, -6});
    } else if (keyword == "stereo") {
        recipe.isStereo = true;
    } else if (keyword == "loop") {
        // Uses the tempo read so far, so `tempo` has to stand above `loop`. Four bars of 2 s make
        // a loop of 8 s.
        recipe.loopSeconds = statement.require("bars").toNumber({1, 500}) * score.getBarSeconds();
    } else if (keyword == "room") {
        recipe.room = {.seconds = statement.require("len").toNumber({0.05, 5}),
                       .gain = statement.takeNumber("gain", -14, GAIN)};
    } else if (!score.read(statement)) {
        recipe.layers.push_back(readLayer(statement));
    }
    statement.expectNoMore();
}

}  // namespace

Recipe parseRecipe(std::string_view file, std::string_view text) {
    Recipe recipe{.loudness = USUAL_LOUDNESS};
    ScoreReader score;
    for (Statement& statement : splitStatements(file, text)) read(statement, recipe, score);
    // Only now, because any statement may still have added notes to a part.
    recipe.parts = score.finish();
    if (recipe.layers.empty() && recipe.parts.empty())
        throw BakeError(std::string(file) + ": makes no sound");
    return recipe;
}

}  // namespace hexwick::bake::audio
