// The syntax of a recipe: a keyword, then words and name=value settings. An indented line continues the
// statement above it, and a word that begins with # opens a comment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexwick::bake::audio {

struct Range {
    double least, most;
};

/// A piece of text that knows where it was written, so that any mistake in it can be pointed at.
struct Word {
    std::string_view text;
    std::string_view file;
    int line = 0;

    [[noreturn]] void fail(std::string_view problem) const;
    Word slice(std::size_t start, std::size_t count = std::string_view::npos) const;
    std::vector<Word> split(char separator) const;
    double toNumber(Range range) const;
    /// The MIDI key of a note such as C4, F#5 or Bb2.
    std::optional<int> toKey() const;

    /// The row of `table` that has this name.
    template <typename Table>
    const auto& lookUp(const Table& table, std::string_view kind) const {
        for (const auto& row : table) {
            if (row.name == text) return row;
        }
        fail("is no " + std::string(kind));
    }
};

/// Its reader takes what it understands; whatever is left over is a mistake.
class Statement {
public:
    explicit Statement(Word keyword) : keyword(keyword) {}

    void append(Word word) { words.push_back(word); }
    const Word& getKeyword() const { return keyword; }

    Word takeWord();
    std::vector<Word> takeWords();
    std::optional<Word> take(std::string_view setting);
    Word require(std::string_view setting);
    double takeNumber(std::string_view setting, double fallback, Range range);
    void expectNoMore() const;

private:
    Word keyword;
    std::vector<Word> words;
};

/// The statements look into `file` and `text`, which must outlive them.
std::vector<Statement> splitStatements(std::string_view file, std::string_view text);

}  // namespace hexwick::bake::audio
