/*
 * Reads PNGs through libpng but puts them together by hand when writing: rows are filtered,
 * compressed with zlib and wrapped in chunks. Bleeding is separate from both. It grows the shapes
 * ring by ring in a copy and then puts the old alpha back, so that only colour under transparent
 * pixels changes.
 */
#include "bake/picture/Image.h"

#include <algorithm>
#include <optional>

#include <png.h>
#include <zlib.h>

#include "bake/core/Files.h"

namespace hexwick::bake {
namespace {

/// Filtering reads one pixel beyond an edge; the second ring is for pictures drawn small.
constexpr int BLEED_RINGS = 2;
constexpr int COMPRESSION_LEVEL = 4;
/// Each row as its difference from the one above: of PNG's filters, the quickest to undo, and
/// the one that the engine's fast decoder knows.
constexpr char FILTER_UP = 2;

const Bytef* bytesOf(std::string_view text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string bigEndian(uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

std::string pngChunk(std::string_view type, const std::string& data) {
    const std::string body = std::string(type) + data;
    // The length counts the data alone, while the checksum covers the type as well. An empty IEND
    // chunk thus has length 0 but still a checksum over its four letters.
    return bigEndian(data.size()) + body + bigEndian(crc32_z(0, bytesOf(body), body.size()));
}

std::string deflated(const std::string& bytes) {
    // This bound is the most that zlib can need, so the buffer is never too small. compress2 then
    // sets `size` to the length it used, and the rest is cut off.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, 0);
    const int result = compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(bytes), bytes.size(),
                                 COMPRESSION_LEVEL);
    if (result != Z_OK) throw BakeError("cannot compress the picture");
    packed.resize(size);
    return packed;
}

std::string filteredRows(const Image& image, bool withAlpha) {
    std::string rows;
    for (int y = 0; y < image.getHeight(); ++y) {
        rows += FILTER_UP;
        for (int x = 0; x < image.getWidth(); ++x) {
            const Pixel pixel = image.at(x, y);
            const Pixel above = y > 0 ? image.at(x, y - 1) : Pixel{};
            // Differences wrap at 256: 10 below 250 is stored as 16, and the decoder gets 250 + 16
            // - 256 = 10. The first row is compared with zeros, as PNG prescribes.
            rows += char(pixel.r - above.r);
            rows += char(pixel.g - above.g);
            rows += char(pixel.b - above.b);
            if (withAlpha) rows += char(pixel.a - above.a);
        }
    }
    return rows;
}

/// The mean colour of the pixels round (x, y), weighed by their alpha.
std::optional<Pixel> colourAround(const Image& image, int x, int y) {
    int r = 0, g = 0, b = 0, weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.getHeight() - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.getWidth() - 1); ++column) {
            const Pixel pixel = image.at(column, row);
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            weight += pixel.a;
        }
    }
    if (weight == 0) return std::nullopt;
    // An alpha of 1 marks the pixel as filled, so that the next ring can take colour from it, yet
    // it weighs little beside the real edge. bleed() overwrites it in the end.
    return Pixel{uint8_t(r / weight), uint8_t(g / weight), uint8_t(b / weight), 1};
}

/// The picture with its shapes one pixel larger.
Image grown(const Image& image) {
    Image result = image;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // Reads from `image` and writes to `result`. In a single picture, pixels just filled
            // would feed their neighbours and the colour would run further than one ring.
            if (image.at(x, y).a == 0) result.at(x, y) = colourAround(image, x, y).value_or(Pixel{});
        }
    }
    return result;
}

}  // namespace

Image Image::fromPng(std::string_view png) {
    png_image reader{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&reader, png.data(), png.size())) throw BakeError(reader.message);
    // Four bytes in this order match the layout of Pixel, so libpng can write straight into the
    // vector. The row stride of 0 below means rows without gaps.
    reader.format = PNG_FORMAT_RGBA;
    Image image(int(reader.width), int(reader.height));
    if (!png_image_finish_read(&reader, nullptr, image.pixels.data(), 0, nullptr)) {
        throw BakeError(reader.message);
    }
    return image;
}

std::string Image::toPng() const {
    const bool withAlpha = std::ranges::any_of(pixels, [](Pixel pixel) { return pixel.a != 255; });
    const char colourType = withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{8, colourType, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) +
           pngChunk("IDAT", deflated(filteredRows(*this, withAlpha))) + pngChunk("IEND", "");
}

void Image::bleed() {
    Image spread = *this;
    for (int ring = 0; ring < BLEED_RINGS; ++ring) spread = grown(spread);
    for (size_t i = 0; i < pixels.size(); ++i) spread.pixels[i].a = pixels[i].a;
    *this = std::move(spread);
}

}  // namespace hexwick::bake
