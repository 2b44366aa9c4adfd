// Whole files in and out.
#pragma once

#include <string>
#include <string_view>

namespace hexwick {

/// Whether there is an ordinary file at `path`.
bool isFile(const std::string& path);

/// Throws FileError.
std::string readFile(const std::string& path);

/// Replaces the file all at once, making its folder if need be: whatever happens, even a power cut, it
/// holds either the old contents or the new. Throws FileError.
void writeFileAtomically(const std::string& path, std::string_view contents);

}  // namespace hexwick
