/*
 * Reads an MO file into a map from original to translated text. MoFile finds the byte order, then
 * fetches numbers and messages through `slice`, which throws on a range beyond the end. The
 * constructor pairs row i of both tables and copies the texts, so `bytes` need not outlive it.
 */
#include "engine/resources/Catalogue.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace hexwick {
namespace {

constexpr std::size_t MAGIC = 0x950412de;
constexpr std::size_t WORD_SIZE = 4;
constexpr std::size_t COUNT_AT = 8;
constexpr std::size_t ORIGINALS_AT = 12;
constexpr std::size_t TRANSLATIONS_AT = 16;

/// Bounds-checked reading of an MO file of either byte order.
class MoFile {
public:
    MoFile(std::string_view bytes, std::string_view fileName) : bytes(bytes), fileName(fileName) {
        // The first read takes the file as little-endian. If that misses the magic number, the
        // second reads the same bytes the other way round, and a second miss means another kind of
        // file.
        bigEndian = word(0) != MAGIC;
        if (word(0) != MAGIC) throw FileError(fileName, "not a message catalogue");
    }

    std::size_t word(std::size_t offset) const {
        const std::string_view raw = slice(offset, WORD_SIZE);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < WORD_SIZE; ++i) {
            // The most significant byte goes in first: the last of the four in a little-endian
            // file, the first in a big-endian one.
            value = value << 8 | static_cast<unsigned char>(raw[bigEndian ? i : WORD_SIZE - 1 - i]);
        }
        return value;
    }

    /// A table's rows are a length and an offset. Plural forms follow the first after a zero byte.
    std::string_view text(std::size_t tableAt, std::size_t index) const {
        // The header word gives the table's start, and each row takes 8 bytes, so row 3 begins 24
        // bytes in.
        const std::size_t row = word(tableAt) + index * 2 * WORD_SIZE;
        // The extra byte is the closing zero, which the length leaves out. It also keeps `forms`
        // from being empty, as back() requires.
        const std::string_view forms = slice(word(row + WORD_SIZE), word(row) + 1);
        if (forms.back() != '\0') throw FileError(fileName, "a message has no end");
        // Going through the bare pointer ends the view at the first zero, which drops the plural
        // forms. The check above guarantees that there is one.
        return forms.data();
    }

private:
    std::string_view slice(std::size_t offset, std::size_t length) const {
        if (offset + length > bytes.size()) throw FileError(fileName, "the catalogue is cut short");
        return bytes.substr(offset, length);
    }

    std::string_view bytes;
    std::string_view fileName;
    bool bigEndian = false;
};

}  // namespace

Catalogue::Catalogue(std::string_view bytes, std::string_view fileName) {
    const MoFile file(bytes, fileName);
    // A count larger than the tables cannot run past the file, since `slice` throws. Of two equal
    // originals the first is kept.
    for (std::size_t i = 0; i < file.word(COUNT_AT); ++i) {
        const std::string_view original = file.text(ORIGINALS_AT, i);
        const std::string_view translation = file.text(TRANSLATIONS_AT, i);
        // The entry for the empty text is the catalogue's own header.
        if (!original.empty() && !translation.empty()) entries.emplace(original, translation);
    }
}

std::string Catalogue::translate(std::string_view text) const {
    const auto entry = entries.find(text);
    return entry == entries.end() ? std::string(text) : entry->second;
}

}  // namespace hexwick
