/*
 * Checks the whole text first, so that converting a channel cannot fail.
 */
#include "bake/core/Colour.h"

#include <fmt/core.h>

#include "bake/core/Files.h"

namespace hexwick::bake {

Colour parseColour(std::string_view text) {
    const bool isColour = (text.size() == 4 || text.size() == 7) && text[0] == '#' &&
                          text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isColour) throw BakeError(fmt::format("'{}' is not a colour like #rrggbb", text));
    // 4 / 3 gives 1 digit a channel and 7 / 3 gives 2, so "#f80" reads as 15/15, 8/15 and 0/15.
    const size_t digits = text.size() / 3;
    const auto channel = [&](size_t i) {
        return std::stoi(std::string(text.substr(1 + i * digits, digits)), nullptr, 16) /
               (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2)};
}

}  // namespace hexwick::bake
