/*
 * Makes a uniquely named folder under the system's temporary folder, and removes it on
 * destruction.
 */
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace hexwick {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : path(fs::temp_directory_path() / "hexwick-test-XXXXXX") {
    // mkdtemp replaces the six X's in place, so they must end the path.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string ScratchFolder::write(std::string_view name, std::string_view contents) const {
    const fs::path file = pathOf(name);
    fs::create_directories(file.parent_path());
    // The temporary stream closes here, so the contents are written before the path is returned.
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::vector<std::string> ScratchFolder::list() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

}  // namespace hexwick
