// The game's own small files, which last from one run to the next.
#pragma once

#include <string>
#include <string_view>

namespace hexwick {

/// Reading, writing and renaming throw FileError when they fail.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool exists(const std::string& name) const = 0;
    virtual std::string read(const std::string& name) const = 0;

    /// A write that fails leaves the old contents whole.
    virtual void write(const std::string& name, std::string_view contents) = 0;
    virtual void rename(const std::string& name, const std::string& newName) = 0;
};

}  // namespace hexwick
