// The settings of a desktop run. The game has no command line: they are environment variables, listed in
// the README.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/DeviceInfo.h"

namespace hexwick {

class Storage;

/// The game cannot start for a reason that the player can mend. The message is one line that says how.
class SetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The screen, in points, that a window of this size shows.
Size screenFor(Size window);

class Environment {
public:
    using Variables = std::map<std::string, std::string, std::less<>>;

    explicit Environment(Variables variables) : variables(std::move(variables)) {}

    static Environment ofProcess();

    /// Nothing when the variable is not set; one that is set may be empty.
    std::optional<std::string> find(std::string_view name) const;

    /// Empty when the variable is not set.
    std::string get(std::string_view name) const { return find(name).value_or(""); }

    /// Where the saved game and the device id live. Throws SetupError.
    std::string getDataFolder() const;

    /// The size that the player asked for, if any. Throws SetupError.
    std::optional<Size> getWindowSize() const;

    /// The id is drawn the first time and kept in `storage`. Throws SetupError.
    DeviceInfo describeDevice(Storage& storage) const;

private:
    std::string getPlatform() const;
    std::string getLanguage() const;

    Variables variables;
};

}  // namespace hexwick
