// The words that follow a command's name: `--name value` options, and the others in their order.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace hexwick::sim {

/// The command line is wrong; the program answers with its usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LevelRange {
    int from;
    int to;
};

/// A command takes what it knows and then calls `finish`, before it starts its work. All throw UsageError.
class Arguments {
public:
    explicit Arguments(std::span<const std::string> words);

    /// The next word that is no option.
    std::string takeWord(const std::string& meaning);
    std::optional<std::string> takeOption(const std::string& name);
    int takeNumber(const std::string& name, int fallback, int least, int most);

    // The options that several commands share.
    LevelRange takeLevels();
    int takeRuns(int fallback);
    unsigned takeSeed(int fallback);

    /// Refuses whatever is left.
    void finish() const;

private:
    std::map<std::string, std::string> options;
    std::vector<std::string> others;
};

}  // namespace hexwick::sim
