/*
 * Sorts a command's words into options and others, and then hands them out. Taking a word or an
 * option removes it, so whatever is left when `finish` is called is something the command does not
 * know. Everything must therefore be taken before `finish`.
 */
#include "sim/commands/Arguments.h"

#include <charconv>

#include <fmt/core.h>

#include "config.h"

namespace hexwick::sim {
namespace {

constexpr int MOST_RUNS = 100'000;
constexpr int LARGEST_SEED = 1'000'000'000;

}  // namespace

Arguments::Arguments(std::span<const std::string> words) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with("--")) {
            others.push_back(*word);
            continue;
        }
        const std::string& name = *word;
        // The next word is the value whatever it looks like: "--from --to" sets --from to "--to".
        // Of an option given twice, the last value holds.
        if (++word == words.end()) throw UsageError(name + " needs a value");
        options[name] = *word;
    }
}

std::string Arguments::takeWord(const std::string& meaning) {
    if (others.empty()) throw UsageError(meaning + " is missing");
    std::string word = others.front();
    others.erase(others.begin());
    return word;
}

std::optional<std::string> Arguments::takeOption(const std::string& name) {
    // Extracting a name that is not there gives an empty node, so a second take of one option
    // finds nothing.
    const auto option = options.extract(name);
    return option ? std::optional(option.mapped()) : std::nullopt;
}

int Arguments::takeNumber(const std::string& name, int fallback, int least, int most) {
    const std::optional<std::string> text = takeOption(name);
    if (!text) return fallback;
    int number = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    // from_chars stops at the first character that does not fit, so the check of `end` refuses
    // "12x". It also reports a number too large for an int. The fallback is returned unchecked.
    if (error != std::errc{} || end != text->data() + text->size() || number < least || number > most) {
        throw UsageError(fmt::format("{} is a whole number from {} to {}", name, least, most));
    }
    return number;
}

LevelRange Arguments::takeLevels() {
    const int from = takeNumber("--from", 1, 1, LEVEL_MAX);
    // The first level is the least that --to may be, so "--from 30 --to 20" is refused.
    return {from, takeNumber("--to", LEVEL_MAX, from, LEVEL_MAX)};
}

int Arguments::takeRuns(int fallback) {
    return takeNumber("--runs", fallback, 1, MOST_RUNS);
}

unsigned Arguments::takeSeed(int fallback) {
    return static_cast<unsigned>(takeNumber("--seed", fallback, 0, LARGEST_SEED));
}

void Arguments::finish() const {
    if (!options.empty()) throw UsageError("there is no option " + options.begin()->first);
    if (!others.empty()) throw UsageError("what is " + others.front() + " for?");
}

}  // namespace hexwick::sim
