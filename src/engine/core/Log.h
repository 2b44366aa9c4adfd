// The console, and the error that a damaged file raises.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace hexwick {

/// Writes one line to standard error.
void logLine(std::string_view line);

/// A file that is missing or cannot be understood. The message begins with the file's name.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view file, std::string_view problem)
        : std::runtime_error(std::string(file) + ": " + std::string(problem)) {}
};

}  // namespace hexwick
