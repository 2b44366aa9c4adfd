// A colour as the sources write it.
#pragma once

#include <string_view>

namespace hexwick::bake {

/// Each from 0 to 1.
struct Colour {
    double red = 0, green = 0, blue = 0;
};

/// Reads "#rrggbb" or "#rgb"; anything else is an error.
Colour parseColour(std::string_view text);

}  // namespace hexwick::bake
