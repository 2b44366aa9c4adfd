/*
 * Reads and writes whole files as bytes and lists folders; a file that cannot be opened or written
 * raises a BakeError with its path.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

namespace hexwick::bake {

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw BakeError(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The thread id keeps threads that write the same file at once from sharing a draft. The draft
    // lies beside its target, so the rename stays within one folder.
    const Path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes, so a full disk shows up in the test below, before the old file is replaced.
    stream.close();
    if (!stream) {
        std::filesystem::remove(draft);
        throw BakeError(file.string() + ": cannot be written");
    }
    std::filesystem::rename(draft, file);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const Path& file = entry.path();
        if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
        if (extension.empty() || file.extension() == extension) files.push_back(file);
    }
    // The iterator's own order is unspecified.
    std::ranges::sort(files);
    return files;
}

}  // namespace hexwick::bake
