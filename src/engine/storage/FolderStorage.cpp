/*
 * Turns each name into a path inside one folder and leaves the disk work to the file helpers.
 */
#include "engine/storage/FolderStorage.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace hexwick {

bool FolderStorage::exists(const std::string& name) const {
    return isFile(pathOf(name));
}

std::string FolderStorage::read(const std::string& name) const {
    return readFile(pathOf(name));
}

void FolderStorage::write(const std::string& name, std::string_view contents) {
    writeFileAtomically(pathOf(name), contents);
}

void FolderStorage::rename(const std::string& name, const std::string& newName) {
    std::error_code error;
    // Given an error_code, this call reports a failure there, so it can leave as the FileError
    // that Storage promises.
    std::filesystem::rename(pathOf(name), pathOf(newName), error);
    if (error) throw FileError(pathOf(name), error.message());
}

}  // namespace hexwick
