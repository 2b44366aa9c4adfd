// Colours and opacities, each from 0 to 255.
#pragma once

#include <cstdint>

namespace hexwick {

inline constexpr double OPAQUE = 255;

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// This colour seen through `tint`.
    constexpr Color operator*(Color tint) const {
        // Adding 127 rounds to the nearest: 90 through 200 is 70.6 and gives 71. A channel of 255
        // leaves the other unchanged.
        const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
    }

    constexpr Color withOpacity(double opacity) const {
        // Clamped before the cast, because a double outside the target's range has no defined
        // conversion. Otherwise it rounds to the nearest: 127.5 becomes 128.
        return {r, g, b,
                static_cast<std::uint8_t>(opacity < 0        ? 0
                                          : opacity > OPAQUE ? OPAQUE
                                                             : opacity + 0.5)};
    }
};

inline constexpr Color WHITE{255, 255, 255};

}  // namespace hexwick
