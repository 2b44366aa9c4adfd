#include "engine/resources/Png.h"

#include <algorithm>
#include <fstream>
#include <span>
#include <vector>

#include <libdeflate.h>
#include <sys/mman.h>

#include "engine/core/Log.h"

namespace hexwick {
namespace {

using namespace std::string_view_literals;

/// The signature and the start of the header chunk, which goes on with the width and the height.
constexpr auto OPENING = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
constexpr auto CLOSING = "\0\0\0\0IEND\xae\x42\x60\x82"sv;
constexpr std::uint32_t MAX_SIDE = 16384;

// How a plain file goes on after its size, and where its one data chunk lies.
constexpr auto PLAIN_RGB = "\x08\x02\0\0\0"sv;
constexpr auto PLAIN_RGBA = "\x08\x06\0\0\0"sv;
constexpr std::size_t WORD = 4;  ///< The bytes of a number, of a chunk's name and of its checksum.
constexpr std::size_t FORMAT_AT = OPENING.size() + 2 * WORD;
constexpr std::size_t CHUNK_AT = FORMAT_AT + PLAIN_RGB.size() + WORD;
constexpr std::size_t DATA_AT = CHUNK_AT + 2 * WORD;
constexpr std::uint8_t FILTER_UP = 2;
constexpr std::size_t RGB = 3;
constexpr std::size_t RGBA = 4;

std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

std::uint32_t toNumber(std::string_view bigEndian) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bigEndian.substr(0, WORD)) value = value << 8 | byte;
    return value;
}

bool isPossibleSize(std::uint32_t width, std::uint32_t height) {
    return std::min(width, height) > 0 && std::max(width, height) <= MAX_SIDE;
}

/// 0 unless the file is laid out as a plain one.
std::size_t countPlainChannels(std::string_view file) {
    if (file.size() < DATA_AT || !file.starts_with(OPENING) || file.substr(CHUNK_AT + WORD, WORD) != "IDAT")
        return 0;
    if (file.size() != DATA_AT + toNumber(file.substr(CHUNK_AT)) + WORD + CLOSING.size()) return 0;
    const std::string_view format = file.substr(FORMAT_AT, PLAIN_RGB.size());
    return format == PLAIN_RGBA ? RGBA : format == PLAIN_RGB ? RGB : 0;
}

/// Whether `packed` was sound, and filled `rows` exactly.
bool inflate(std::string_view packed, std::span<std::uint8_t> rows) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return inflater && libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), rows.data(),
                                                  rows.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

/// Mapping and unmapping a large picture's memory page by page takes as long as inflating it.
void askForHugePages(std::span<std::uint8_t> memory) {
    constexpr std::size_t HUGE_PAGE = 2 << 20;
    void* start = memory.data();
    std::size_t size = memory.size();
    if (std::align(HUGE_PAGE, HUGE_PAGE, start, size)) madvise(start, size - size % HUGE_PAGE, MADV_HUGEPAGE);
}

void addDifferences(std::span<std::uint8_t> row, const std::uint8_t* differences) {
    for (std::size_t i = 0; i < row.size(); ++i) row[i] += differences[i];
}

std::uint8_t* writeOpaque(std::span<const std::uint8_t> row, std::uint8_t* out) {
    for (std::size_t i = 0; i < row.size(); i += RGB) {
        out = std::copy_n(&row[i], RGB, out);
        *out++ = UINT8_MAX;
    }
    return out;
}

}  // namespace

Size readPictureSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw FileError(path, "cannot be opened");
    if (readBytes(file, OPENING.size()) != OPENING) throw FileError(path, "not a PNG picture");
    const std::uint32_t width = toNumber(readBytes(file, WORD));
    const std::uint32_t height = toNumber(readBytes(file, WORD));
    file.seekg(-std::ssize(CLOSING), std::ios::end);
    if (readBytes(file, CLOSING.size()) != CLOSING) throw FileError(path, "the picture is cut short");
    if (!isPossibleSize(width, height)) throw FileError(path, "impossible size");
    return {width, height};
}

// The stored rows are inflated into the end of the picture's own memory, which the finished rows fill from
// its start without ever catching up with them.
Pixels decodePlainPng(std::string_view file) {
    const std::size_t channels = countPlainChannels(file);
    if (channels == 0) return {};
    const std::uint32_t width = toNumber(file.substr(OPENING.size()));
    const std::uint32_t height = toNumber(file.substr(OPENING.size() + WORD));
    if (!isPossibleSize(width, height)) return {};

    std::vector<std::uint8_t> row(width * channels);
    const std::size_t room = height * (1 + width * RGBA);
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    askForHugePages({bytes.get(), room});
    const auto stored = std::span(bytes.get(), room).last(height * (1 + row.size()));
    if (!inflate(file.substr(DATA_AT, toNumber(file.substr(CHUNK_AT))), stored)) return {};

    std::uint8_t* out = bytes.get();
    for (std::size_t at = 0; at < stored.size(); at += 1 + row.size()) {
        if (stored[at] != FILTER_UP) return {};
        addDifferences(row, &stored[at + 1]);
        out = channels == RGBA ? std::ranges::copy(row, out).out : writeOpaque(row, out);
    }
    return {static_cast<int>(width), static_cast<int>(height), std::move(bytes)};
}

}  // namespace hexwick
