// An empty folder for one test, removed with everything in it afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hexwick {

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& getPath() const { return path; }
    std::string pathOf(std::string_view name) const { return path + "/" + std::string(name); }

    /// Makes the file, and any folder it lies in. Gives its path.
    std::string write(std::string_view name, std::string_view contents) const;

    /// The names of what lies directly in the folder, sorted.
    std::vector<std::string> list() const;

private:
    std::string path;
};

}  // namespace hexwick
