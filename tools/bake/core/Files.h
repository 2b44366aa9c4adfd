// Whole files in and out, and the error that stops a bake.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hexwick::bake {

using Path = std::filesystem::path;

/// Something wrong with a source, in words for its author.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`, and puts `place` in front of any error that it raises.
template <class Work>
auto within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw BakeError(std::string(place) + ": " + error.what());
    }
}

std::string readFile(const Path& file);

/// Makes the folders and replaces the file in one step, so that no reader ever sees half of it.
void writeFile(const Path& file, std::string_view bytes);

/// Every file under the folder, in order, or those with the given extension (".svg"). Hidden files are
/// passed over, and a missing folder has none.
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});

}  // namespace hexwick::bake
