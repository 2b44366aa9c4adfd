// The one file of a saved game. It holds a single field, `data`, sealed with a checksum under the store's
// key, so that damage is noticed before anything is deciphered. What the data means is its owner's business.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hexwick {

class Storage;

class PersistentStore {
public:
    PersistentStore(Storage& storage, std::string fileName, std::string key);

    bool exists() const;

    /// Nothing, and a line in the log, when the file cannot be read or its seal does not match.
    std::optional<std::string> load() const;

    /// `data` may be any bytes. A failure is logged and leaves the old file whole.
    [[nodiscard]] bool save(std::string_view data);

    /// Moves the file out of the next save's way, to "<name>.unreadable-1" or the first free number after
    /// it, and gives that name. A failure is logged and gives nothing.
    std::optional<std::string> setAside();

private:
    std::string headerFor(std::string_view data) const;

    Storage& storage;
    std::string fileName;
    std::string key;
};

}  // namespace hexwick
