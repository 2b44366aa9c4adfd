// hexwick-sim: the developers' way to run the real game with no window. docs/simulator.md describes it.
#include <algorithm>
#include <array>
#include <iostream>

#include "sim/commands/Commands.h"

namespace hexwick::sim {
namespace {

// One row of the table below. run() finds it by `name`, and printUsage() prints `usage` after that
// name, so a new command needs only a new row.
struct Command {
    std::string_view name;
    std::string_view usage;
    void (*run)(Arguments&);
};

constexpr std::array COMMANDS{
    Command{"levels", "[--from A] [--to B] [--runs N] [--seed S] [--player careful|casual]", runLevels},
    Command{"endless", "[--runs N] [--seed S]", runEndless},
    Command{"tune", "[--from A] [--to B] [--runs N] [--seed S] [--sources DIR]", runTune},
    Command{"curve", "FILE.svg [--runs N] [--seed S]", runCurve},
    Command{"sheets", "DIR", runSheets},
    Command{"tour", "DIR", runTour},
    Command{"journey", "[--seed S]", runJourney},
    Command{"monkey", "[--seed S] [--minutes M]", runMonkey},
};

// The first word picks the command and the rest become its arguments. The span only views the
// words, so their owner must outlive the call.
void run(std::span<const std::string> words) {
    if (words.empty()) throw UsageError("the command is missing");
    const auto* const command = std::ranges::find(COMMANDS, words.front(), &Command::name);
    if (command == COMMANDS.end()) throw UsageError("there is no command " + words.front());
    Arguments arguments(words.subspan(1));
    command->run(arguments);
}

void printUsage() {
    std::cerr << "usage:\n";
    for (const Command& command : COMMANDS) {
        std::cerr << "  hexwick-sim " << command.name << ' ' << command.usage << '\n';
    }
}

}  // namespace
}  // namespace hexwick::sim

int main(int count, char** words) {
    try {
        // Leaves out the program's own name. The temporary vector lives until run() returns, which
        // keeps the span valid for the whole command.
        hexwick::sim::run(std::vector<std::string>(words + 1, words + count));
        return 0;
    } catch (const hexwick::sim::UsageError& error) {
        std::cerr << error.what() << '\n';
        hexwick::sim::printUsage();
        // A mistake in the command line gives 2 and the usage text, while a command that fails
        // gives 1 and its message alone, so a script can tell them apart.
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
