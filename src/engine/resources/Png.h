// What the engine reads of PNG files by itself: the size of any, and the pixels of the plain kind that the
// baker writes, several times faster than a general decoder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace hexwick {

/// In pixels. Throws FileError when the file is missing, is not a PNG or has been cut short.
Size readPictureSize(const std::string& path);

/// Four bytes to a pixel, red first, in rows from the top down.
struct Pixels {
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint8_t[]> bytes;
};

/// A plain file is 8-bit RGB or RGBA in one data chunk, each row stored as its difference from the one above.
/// Any other, and a damaged one, gives no bytes.
Pixels decodePlainPng(std::string_view file);

}  // namespace hexwick
