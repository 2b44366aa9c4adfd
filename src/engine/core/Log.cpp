/*
 * Prints by explicit length, since a string_view need not be null-terminated.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace hexwick {

void logLine(std::string_view line) {
    std::fprintf(stderr, "hexwick: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace hexwick
