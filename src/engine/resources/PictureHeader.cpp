/*
 * Takes a PNG's width and height from its first bytes, and checks its last ones to see that the
 * file is whole. The data between is not read, so damage there goes unnoticed.
 */
#include "engine/resources/PictureHeader.h"

#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"

namespace hexwick {
namespace {

using namespace std::string_view_literals;

/// The signature and the start of the header chunk, which goes on with the width and the height.
constexpr auto OPENING = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
// The sv suffix keeps the zero bytes, at which a plain C string would end.
constexpr auto CLOSING = "\0\0\0\0IEND\xae\x42\x60\x82"sv;
constexpr std::uint32_t MAX_SIDE = 16384;

std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    // A short read leaves zeros at the end, so the comparison with OPENING or CLOSING fails.
    file.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

std::uint32_t readBigEndian(std::istream& file) {
    std::uint32_t value = 0;
    // The bytes 0, 0, 1, 44 give 300.
    for (const unsigned char byte : readBytes(file, sizeof value)) value = value << 8 | byte;
    return value;
}

}  // namespace

Size readPictureSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw FileError(path, "cannot be opened");
    if (readBytes(file, OPENING.size()) != OPENING) throw FileError(path, "not a PNG picture");
    const std::uint32_t width = readBigEndian(file);
    const std::uint32_t height = readBigEndian(file);
    // If the file ended early, the stream has already failed or this seek fails; the next read
    // then yields zeros and is reported as cut short.
    file.seekg(-std::ssize(CLOSING), std::ios::end);
    if (readBytes(file, CLOSING.size()) != CLOSING) throw FileError(path, "the picture is cut short");
    const Size size{width, height};
    if (size.isEmpty() || width > MAX_SIDE || height > MAX_SIDE) throw FileError(path, "impossible size");
    return size;
}

}  // namespace hexwick
