/*
 * Cuts a recipe's text into statements and lets a reader take them apart word by word.
 * splitStatements() makes the Statements; the take functions then remove what they return, so that
 * expectNoMore() can report the first word left over. Words are views into the caller's text, and
 * every complaint goes through Word::fail(), which throws a BakeError naming file and line.
 */
#include "bake/audio/Statement.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "bake/core/Files.h"

namespace hexwick::bake::audio {
namespace {

/// Each letter stands at its semitone.
constexpr std::string_view SCALE = "C D EF G A B";

bool isSetting(const Word& word) {
    return word.text.find('=') != std::string_view::npos;
}

}  // namespace

void Word::fail(std::string_view problem) const {
    throw BakeError(fmt::format("{}:{}: '{}' {}", file, line, text, problem));
}

Word Word::slice(std::size_t start, std::size_t count) const {
    return {text.substr(start, count), file, line};
}

std::vector<Word> Word::split(char separator) const {
    std::vector<Word> pieces;
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one. Without another
    // separator the count is huge, and substr cuts it at the end of the text.
    for (std::size_t start = 0; start <= text.size(); start += pieces.back().text.size() + 1) {
        pieces.push_back(slice(start, text.find(separator, start) - start));
    }
    return pieces;
}

double Word::toNumber(Range range) const {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The end check refuses trailing text such as "3x". The range test is negated so that "nan",
    // which from_chars accepts, fails too.
    if (result.ec != std::errc{} || result.ptr != end || !(number >= range.least && number <= range.most)) {
        fail(fmt::format("is no number from {} to {}", range.least, range.most));
    }
    return number;
}

// Returns nothing, without failing, when the word is no note. C4 is 12 * 5 + 0 = 60, F#5 is 12 * 6
// + 5 + 1 = 78 and Bb2 is 12 * 3 + 11 - 1 = 46.
std::optional<int> Word::toKey() const {
    if (text.size() < 2 || text.size() > 3 || text.back() < '0' || text.back() > '8') return std::nullopt;
    const std::size_t semitone = SCALE.find(text[0]);
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    if (semitone == std::string_view::npos || (text.size() == 3 && accidental == 0)) return std::nullopt;
    return 12 * (text.back() - '0' + 1) + static_cast<int>(semitone) + accidental;
}

Word Statement::takeWord() {
    // A setting in front does not count as a word, so plain words must come before settings here.
    if (words.empty() || isSetting(words.front())) keyword.fail("needs a word after it");
    const Word word = words.front();
    words.erase(words.begin());
    return word;
}

std::vector<Word> Statement::takeWords() {
    std::vector<Word> taken;
    // Copies the plain words out in order before erasing them; the settings stay for take().
    std::ranges::remove_copy_if(words, std::back_inserter(taken), isSetting);
    std::erase_if(words, [](const Word& word) { return !isSetting(word); });
    return taken;
}

std::optional<Word> Statement::take(std::string_view setting) {
    // The equals sign is part of the prefix, so asking for "at" does not match "attack=". Only the
    // first match goes; a repeated setting stays behind for expectNoMore().
    const std::string prefix = std::string(setting) + '=';
    const auto found =
        std::ranges::find_if(words, [&](const Word& word) { return word.text.starts_with(prefix); });
    if (found == words.end()) return std::nullopt;
    const Word value = found->slice(prefix.size());
    words.erase(found);
    return value;
}

Word Statement::require(std::string_view setting) {
    const auto value = take(setting);
    if (!value) keyword.fail(fmt::format("needs {}=", setting));
    return *value;
}

double Statement::takeNumber(std::string_view setting, double fallback, Range range) {
    const auto value = take(setting);
    // The range binds only a written value; the fallback is returned unchecked.
    return value ? value->toNumber(range) : fallback;
}

void Statement::expectNoMore() const {
    if (!words.empty()) words.front().fail(fmt::format("means nothing to {}", keyword.text));
}

std::vector<Statement> splitStatements(std::string_view file, std::string_view text) {
    std::vector<Statement> statements;
    int number = 0;
    for (Word line : Word{text, file}.split('\n')) {
        line.line = ++number;
        for (const Word& word : line.split(' ')) {
            // Only a # at the start of a word opens a comment, so F#5 is left whole.
            if (word.text.starts_with('#')) break;
            if (word.text.empty()) continue;
            // Both views point into the same text, so equal addresses mean that the word stands in
            // the first column. On an indented line the piece there is empty and has been skipped,
            // so the words that follow join the statement above.
            if (statements.empty() || word.text.data() == line.text.data()) {
                statements.emplace_back(word);
            } else {
                statements.back().append(word);
            }
        }
    }
    return statements;
}

}  // namespace hexwick::bake::audio
