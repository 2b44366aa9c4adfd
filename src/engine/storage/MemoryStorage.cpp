/*
 * Keeps whole files as strings in a map, and reports failures with FileError just as a disk
 * storage does.
 */
#include "engine/storage/MemoryStorage.h"

#include "engine/core/Log.h"

namespace hexwick {

std::string MemoryStorage::read(const std::string& name) const {
    if (!exists(name)) throw FileError(name, "no such file");
    return files.at(name);
}

void MemoryStorage::write(const std::string& name, std::string_view contents) {
    if (readOnly) throw FileError(name, "the storage is read-only");
    files[name] = contents;
    ++writeCount;
}

void MemoryStorage::rename(const std::string& name, const std::string& newName) {
    if (readOnly) throw FileError(name, "the storage is read-only");
    // The right side runs first, so a missing name throws before an entry for the new one appears.
    files[newName] = read(name);
    files.erase(name);
}

}  // namespace hexwick
