/*
 * Reads the text in one pass. A `level` line closes the reader of the level before it and opens a
 * new one, and the lines that follow go to that reader, which fills one record. A line whose first
 * word is a single character is a row of cells; other lines are settings, chosen by that word. The
 * reader and its helpers throw bare messages, so parseLevels runs each step inside `within`,
 * together with the place of the current level.
 */
#include "bake/levels/LevelSource.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <span>
#include <sstream>

#include <fmt/core.h>

#include "app/play/Grid.h"
#include "bake/core/Files.h"

namespace hexwick::bake::levels {
namespace {

using Words = std::vector<std::string>;

constexpr char NOTHING = '.';
// `swing` may be left out, and uniqueValue then keeps the value it has in a new record. `idea`
// must be there, though nothing of it is stored.
constexpr std::array REQUIRED_LINES{"idea", "goal", "colours", "shots", "stars"};

// Each in the order of its enum, which counts from 1.
constexpr std::array<std::string_view, 8> GOAL_WORDS{
    "top", "rescue", "rudder", "monsters", "sliding-top", "sliding-rescue", "spinning-rudder", "boss"};
constexpr std::array<std::string_view, 3> COLOUR_WORDS{"drawn", "shuffled", "scattered"};

// Splits at any white space, so the '\r' of a Windows line ending never gets into a word. A blank
// line gives no words.
Words splitWords(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Needs at least one word, since the message quotes the first. parseLevels skips blank lines
// before it passes words on.
const std::string& wordAt(const Words& words, std::size_t position) {
    if (position >= words.size()) throw BakeError(fmt::format("the `{}` line is too short", words.front()));
    return words[position];
}

int numberAt(const Words& words, std::size_t position) {
    const std::string& word = wordAt(words, position);
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character that is no digit, so the end is checked too: `12x`
    // reads as 12 but stops short, and is refused. So are `0`, `-3` and numbers too large for an
    // int.
    if (error != std::errc{} || end != word.data() + word.size() || number < 1) {
        throw BakeError(fmt::format("`{}` is not a whole number above 0", word));
    }
    return number;
}

template <class Enum>
Enum choose(std::span<const std::string_view> choices, const Words& words) {
    const auto found = std::ranges::find(choices, wordAt(words, 1));
    if (found == choices.end()) throw BakeError(fmt::format("there is no `{} {}`", words[0], words[1]));
    // `goal rudder` is found at index 2 and becomes the enum value 3.
    return static_cast<Enum>(found - choices.begin() + 1);
}

/// One level, from its heading to the next.
class LevelReader {
public:
    explicit LevelReader(const Words& heading) { record.level = numberAt(heading, 1); }

    void read(const std::string& line, const Words& words) {
        if (words.front().size() == 1) return readRow(line);
        if (!seen.insert(words.front()).second) throw BakeError(fmt::format("a second `{}` line", words[0]));
        readSetting(words);
    }

    const LevelDataTable& finish() const {
        for (const char* key : REQUIRED_LINES) {
            if (!seen.contains(key)) throw BakeError(fmt::format("the `{}` line is missing", key));
        }
        return record;
    }

private:
    void readSetting(const Words& words) {
        const std::string& key = words.front();
        if (key == "goal") {
            record.levelType = choose<LevelType>(GOAL_WORDS, words);
            record.levelTarget = numberAt(words, 2);
        } else if (key == "colours") {
            readColours(words);
        } else if (key == "shots") {
            record.equipBubble = numberAt(words, 1);
        } else if (key == "stars") {
            record.starTable = {numberAt(words, 1), numberAt(words, 2), numberAt(words, 3)};
        } else if (key == "swing") {
            record.uniqueValue = numberAt(words, 1);
        } else if (key != "idea") {
            throw BakeError(fmt::format("`{}` is neither a setting nor a row of cells", key));
        }
    }

    void readColours(const Words& words) {
        record.randomType = choose<RandomType>(COLOUR_WORDS, words);
        if (record.randomType != RandomType::Scattered) return;
        record.bubbleTypeNum = numberAt(words, 2);
        if (record.bubbleTypeNum > BUBBLE_TOTAL_TYPE) throw BakeError("there are only seven colours");
    }

    /// A cell stands where it is drawn: on every other character, and one further right in even rows.
    void readRow(const std::string& line) {
        ++row;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == ' ' || line[i] == '\r') continue;
            const int halves = static_cast<int>(i);
            // Row 1 has its cells at offsets 0, 2 and 4, which become columns 1, 2 and 3. Row 2
            // has them at 1, 3 and 5, which become the same columns, as the division rounds down.
            // Dots must keep in step too.
            if ((halves % 2 == 0) != isOddRow(row))
                throw BakeError(fmt::format("row {} is out of step", row));
            if (line[i] != NOTHING) put({row, halves / 2 + 1}, line[i]);
        }
    }

    void put(RowCol cell, char code) {
        if (!Level::isBubbleTypeCode(code)) throw BakeError(fmt::format("`{}` is no bubble", code));
        if (!board.contains(cell)) {
            throw BakeError(fmt::format("row {}, column {} is outside the board", cell.row, cell.col));
        }
        record.gameBubbleTable.set(cell.row, cell.col, code);
    }

    // Only tells which cells exist; the bubbles themselves go into the record.
    Grid board{BUBBLE_MAX_ROW};
    LevelDataTable record;
    std::set<std::string> seen;
    int row = 0;
};

}  // namespace

std::vector<LevelSource> parseLevels(std::string_view fileName, std::string_view text) {
    std::vector<LevelSource> levels;
    std::optional<LevelReader> reader;
    std::string place;
    const auto finishLevel = [&] {
        // Does nothing before the first heading. It reads both `place` and `reader`, so it must
        // run before a new heading replaces them, and once more after the loop for the last level.
        if (reader) levels.push_back({place, within(place, [&] { return reader->finish(); })});
    };

    std::istringstream lines{std::string(text)};
    std::string line;
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        const Words words = splitWords(line);
        // A comment needs its `#` in the first column. After a space, the line would go on to the
        // reader as a row or a setting.
        if (words.empty() || line.starts_with('#')) continue;
        if (words.front() == "level") {
            finishLevel();
            // Errors from any line of the level carry this place, and so the line number of the
            // heading, not their own.
            place = fmt::format("{}:{}: {}", fileName, lineNumber, line);
            within(place, [&] { reader.emplace(words); });
        } else if (reader) {
            within(place, [&] { reader->read(line, words); });
        } else {
            throw BakeError(fmt::format("{}:{}: a `level` line must come first", fileName, lineNumber));
        }
    }
    finishLevel();
    return levels;
}

}  // namespace hexwick::bake::levels
