/*
 * Cuts text into views that point into the caller's characters, so those must outlive the pieces.
 */
#include "bake/core/Text.h"

#include <charconv>
#include <cmath>

namespace hexwick::bake {

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const size_t end = text.find(separator);
        // For the last piece end is npos, which substr takes as the rest. Thus "a,,b" gives "a",
        // "" and "b", and an empty text gives one empty piece.
        pieces.push_back(trim(text.substr(0, end)));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    // from_chars stops at the "p" of "12px", and it accepts "inf" and "nan".
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace hexwick::bake
