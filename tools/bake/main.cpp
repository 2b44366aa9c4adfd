// hexwick-bake: turns the text sources under assets/ into the pictures, fonts and sounds of res/.
#include <iostream>
#include <span>

#include <fmt/core.h>

#include "bake/AllJobs.h"
#include "bake/art/ContactSheet.h"
#include "bake/audio/SoundSheet.h"
#include "bake/core/Oven.h"
#include "bake/core/Text.h"
#include "bake/levels/LevelJobs.h"

namespace hexwick::bake {
namespace {

constexpr const char* USAGE =
    "usage: hexwick-bake all ASSETS RES CACHE\n"
    "       hexwick-bake levels SOURCES FOLDER\n"
    "       hexwick-bake sounds OUT.png SOUNDS...\n"
    "       hexwick-bake sheet OUT.png PATHS... [--zoom Z] [--on COLOUR] [--keep FOLDER]";
constexpr double LARGEST_ZOOM = 16;

using Arguments = std::span<const std::string>;

void bakeEverything(Arguments arguments) {
    if (arguments.size() != 3) throw BakeError(USAGE);
    const Cache cache(Cache::chooseFolder(arguments[2]));
    const BakeReport report = bakeAll(allJobs(arguments[0]), arguments[1], cache, std::cout);
    if (report.written + report.removed > 0) {
        fmt::print("Baked {} files, removed {}.\n", report.written, report.removed);
    }
}

void setOption(SheetOrder& order, const std::string& option, const std::string& value) {
    if (option == "--zoom") {
        // Whatever parseNumber can't read becomes 0, which the check below refuses along with
        // negative numbers.
        order.zoom = parseNumber(value).value_or(0);
        if (order.zoom <= 0 || order.zoom > LARGEST_ZOOM) throw BakeError("the zoom is above 0, up to 16");
    } else if (option == "--on") {
        order.background = value;
    } else if (option == "--keep") {
        order.keep = value;
    } else {
        throw BakeError(USAGE);
    }
}

void bakeSheet(Arguments arguments) {
    SheetOrder order;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // An option takes the next argument as its value and may stand anywhere: `a.png --zoom 2
        // b` gives the output a.png, a zoom of 2 and the single path b.
        if (arguments[i].starts_with("--") && i + 1 < arguments.size()) {
            setOption(order, arguments[i], arguments[i + 1]);
            ++i;
        } else if (order.output.empty()) {
            order.output = arguments[i];
        } else {
            order.paths.emplace_back(arguments[i]);
        }
    }
    // Without this, a forgotten OUT.png would overwrite the first drawing.
    if (order.paths.empty() || order.output.extension() != ".png") throw BakeError(USAGE);
    const size_t count = writeContactSheet(order);
    fmt::print("{}: {} pictures\n", order.output.string(), count);
}

void bakeSoundSheet(Arguments arguments) {
    // The sheet comes first and at least one sound must follow it. Checking the ending keeps a
    // sound from being taken for the output when OUT.png is forgotten.
    if (arguments.size() < 2 || !arguments[0].ends_with(".png")) throw BakeError(USAGE);
    audio::drawSoundSheet({arguments.begin() + 1, arguments.end()}, arguments[0]);
}

void bakeLevels(Arguments arguments) {
    if (arguments.size() != 2) throw BakeError(USAGE);
    for (const Job& job : levels::levelJobs(arguments[0])) {
        // Makes each file on the spot, without the cache that `all` uses. Only the file name of
        // the job's output is kept, so `some/folder/duo.xml` is written straight into FOLDER as
        // duo.xml. The first output goes with the first product.
        writeFile(arguments[1] / Path(job.outputs.front()).filename(), job.make({}).front());
    }
}

void run(Arguments arguments) {
    // The test for emptiness must come first, as arguments[0] needs an element; with no arguments
    // at all, control falls through to the usage text. subspan(1) drops the command, so each
    // function counts only its own arguments.
    if (!arguments.empty() && arguments[0] == "all") return bakeEverything(arguments.subspan(1));
    if (!arguments.empty() && arguments[0] == "sheet") return bakeSheet(arguments.subspan(1));
    if (!arguments.empty() && arguments[0] == "sounds") return bakeSoundSheet(arguments.subspan(1));
    if (!arguments.empty() && arguments[0] == "levels") return bakeLevels(arguments.subspan(1));
    throw BakeError(USAGE);
}

}  // namespace
}  // namespace hexwick::bake

int main(int count, char** words) {
    try {
        // The span that run() receives points into this temporary vector, which lives until the
        // call has returned. Adding 1 leaves out the program's own name.
        hexwick::bake::run(std::vector<std::string>(words + 1, words + count));
        return 0;
    } catch (const std::exception& error) {
        // Errors go to stderr, apart from the reports on stdout, and the 1 lets a build script
        // notice the failure.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
