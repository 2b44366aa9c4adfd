/*
 * Saves data behind a one-line header with a keyed checksum, and on loading rebuilds that header
 * from the data to compare the two. A FileError from the storage ends here, as a log line and an
 * empty or false result. A file that does not load can be set aside, so that the next save does
 * not replace it.
 */
#include "engine/storage/PersistentStore.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"

namespace hexwick {
namespace {

constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

// This is 64-bit FNV-1a, whose product is meant to wrap. Passing an earlier result as `sum`
// carries it on, so the key and then the data count as one run of bytes.
std::uint64_t checksum(std::string_view bytes, std::uint64_t sum = FNV_OFFSET) {
    for (const unsigned char byte : bytes) sum = (sum ^ byte) * FNV_PRIME;
    return sum;
}

}  // namespace

PersistentStore::PersistentStore(Storage& storage, std::string fileName, std::string key)
    : storage(storage), fileName(std::move(fileName)), key(std::move(key)) {}

bool PersistentStore::exists() const {
    return storage.exists(fileName);
}

std::optional<std::string> PersistentStore::load() const {
    try {
        const std::string contents = storage.read(fileName);
        // Without a newline, npos + 1 wraps to 0 and all the contents count as data, which then
        // fail the test below because a header ends in a newline.
        std::string data = contents.substr(contents.find('\n') + 1);
        if (contents.starts_with(headerFor(data))) return data;
        throw FileError(fileName, "it is damaged, or was saved under another key");
    } catch (const FileError& error) {
        logLine(fmt::format("cannot load {}", error.what()));
        return std::nullopt;
    }
}

bool PersistentStore::save(std::string_view data) {
    try {
        storage.write(fileName, headerFor(data).append(data));
        return true;
    } catch (const FileError& error) {
        logLine(fmt::format("cannot save {}", error.what()));
        return false;
    }
}

std::optional<std::string> PersistentStore::setAside() {
    std::string newName;
    // The empty name forces a first round; if number 1 is taken, number 2 is tried.
    for (int number = 1; newName.empty() || storage.exists(newName); ++number) {
        newName = fmt::format("{}.unreadable-{}", fileName, number);
    }
    try {
        storage.rename(fileName, newName);
        logLine(fmt::format("{} is kept as {}", fileName, newName));
        return newName;
    } catch (const FileError& error) {
        logLine(fmt::format("cannot set aside {}", error.what()));
        return std::nullopt;
    }
}

std::string PersistentStore::headerFor(std::string_view data) const {
    return fmt::format("hexwick-store 1 {:016x} data\n", checksum(data, checksum(key)));
}

}  // namespace hexwick
