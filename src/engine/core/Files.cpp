/*
 * Reads whole files and replaces them through a draft. New contents go to a draft beside the
 * target, which is synced and renamed over it; then the folder is synced. A failure to open, read,
 * write, sync or rename surfaces as FileError with the path and the system's reason.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace hexwick {
namespace {

[[noreturn]] void failWithErrno(const std::string& path) {
    throw FileError(path, std::generic_category().message(errno));
}

/// An open file that throws when anything done to it fails.
class OpenFile {
public:
    OpenFile(std::string path, int flags)
        : path(std::move(path)), descriptor(open(this->path.c_str(), flags | O_CLOEXEC, 0600)) {
        // A constructor that throws gets no destructor call, so `close` never sees a negative
        // descriptor.
        if (descriptor < 0) failWithErrno(this->path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string readAll() const {
        std::string contents;
        char block[16384];
        while (const ssize_t count = read(descriptor, block, sizeof block)) {
            if (count > 0) contents.append(block, count);
            if (count < 0 && errno != EINTR) failWithErrno(path);
        }
        return contents;
    }

    void writeAll(std::string_view contents) const {
        // `write` may take only part of the contents, so the rest is offered again. A call
        // interrupted by a signal is repeated.
        while (!contents.empty()) {
            const ssize_t count = write(descriptor, contents.data(), contents.size());
            if (count > 0) contents.remove_prefix(count);
            if (count < 0 && errno != EINTR) failWithErrno(path);
        }
    }

    void sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (fsync(descriptor) != 0 && errno != EINVAL) failWithErrno(path);
    }

private:
    // Stays ahead of `descriptor`: members are initialised in this order, and `open` reads the
    // path.
    std::string path;
    int descriptor;
};

std::string makeFolderOf(const std::string& path) {
    // Made absolute first, since a bare file name has an empty parent path.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(path, error.message());
    return folder;
}

}  // namespace

bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string readFile(const std::string& path) {
    return OpenFile(path, O_RDONLY).readAll();
}

void writeFileAtomically(const std::string& path, std::string_view contents) {
    const std::string folder = makeFolderOf(path);
    // Two copies of the game that save at the same moment must not share a draft.
    const std::string draftPath = path + "." + std::to_string(getpid()) + ".tmp";
    try {
        const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
        draft.writeAll(contents);
        // Without this, a power cut after the rename could leave the new name on unwritten
        // contents.
        draft.sync();
        if (rename(draftPath.c_str(), path.c_str()) != 0) failWithErrno(path);
    } catch (const FileError&) {
        unlink(draftPath.c_str());
        throw;
    }
    // Makes the rename itself last. If this throws, the new contents are already in place.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace hexwick
