// Storage that never touches the disk, for tests and for simulations that play thousands of games.
#pragma once

#include <map>

#include "engine/storage/Storage.h"

namespace hexwick {

class MemoryStorage final : public Storage {
public:
    bool exists(const std::string& name) const override { return files.contains(name); }
    std::string read(const std::string& name) const override;
    void write(const std::string& name, std::string_view contents) override;
    void rename(const std::string& name, const std::string& newName) override;

    /// While it is read-only, writing and renaming fail.
    void setReadOnly(bool value) { readOnly = value; }

    const std::map<std::string, std::string>& getFiles() const { return files; }

    /// How many writes have succeeded.
    int getWriteCount() const { return writeCount; }

private:
    std::map<std::string, std::string> files;
    bool readOnly = false;
    int writeCount = 0;
};

}  // namespace hexwick
