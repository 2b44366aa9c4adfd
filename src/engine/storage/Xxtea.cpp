/*
 * Packs a text into 32-bit words with its length as the last one, then stirs every word with its
 * neighbours for a number of rounds that depends on the block's size. Deciphering undoes those
 * steps in exactly the reverse order and checks the length that comes out.
 */
#include "engine/storage/Xxtea.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace hexwick {
namespace {

using Word = std::uint32_t;

constexpr Word DELTA = 0x9e3779b9;
constexpr std::size_t MIN_WORDS = 2;

static_assert(std::endian::native == std::endian::little, "Texts are copied into words as they lie.");

// Short blocks get more rounds: 2 words take 6 + 26 = 32, and from 53 words on it is 6.
Word roundsFor(std::size_t words) {
    return static_cast<Word>(6 + 52 / words);
}

/// What a round adds to the word at `index`, from its two neighbours.
Word mix(const Word* block, std::size_t size, std::size_t index, Word sum, const Word* key) {
    // The block is a ring: the last word's next neighbour is the first, and the first word's
    // previous one is the last.
    const Word y = block[index + 1 == size ? 0 : index + 1];
    const Word z = block[index == 0 ? size - 1 : index - 1];
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(index ^ sum >> 2) & 3] ^ z));
}

XxteaKey keyOf(std::string_view text) {
    XxteaKey key{};
    // Copies at most 16 bytes; a shorter key leaves the rest zero.
    text.copy(reinterpret_cast<char*>(key.data()), sizeof key);
    return key;
}

std::size_t blockSizeFor(std::size_t textLength) {
    // Rounds up to whole words and adds one for the length: 5 bytes take 2 + 1 = 3 words. An empty
    // text would need just one, so the minimum lifts it to 2.
    return std::max(MIN_WORDS, (textLength + sizeof(Word) - 1) / sizeof(Word) + 1);
}

std::vector<Word> toWords(std::string_view bytes, std::size_t count) {
    std::vector<Word> words(count);
    bytes.copy(reinterpret_cast<char*>(words.data()), bytes.size());
    return words;
}

std::string toBytes(const std::vector<Word>& words, std::size_t count) {
    return {reinterpret_cast<const char*>(words.data()), count};
}

}  // namespace

void xxteaEncryptBlock(std::span<Word> block, const XxteaKey& key) {
    const std::size_t size = block.size();
    for (Word round = 1; round <= roundsFor(size); ++round) {
        for (std::size_t i = 0; i < size; ++i)
            block[i] += mix(block.data(), size, i, round * DELTA, key.data());
    }
}

void xxteaDecryptBlock(std::span<Word> block, const XxteaKey& key) {
    const std::size_t size = block.size();
    for (Word round = roundsFor(size); round > 0; --round) {
        // Goes from last to first, so that each word meets the same neighbour values as when it
        // was enciphered. The test comes before the decrement because an unsigned index cannot go
        // below zero.
        for (std::size_t i = size; i-- > 0;)
            block[i] -= mix(block.data(), size, i, round * DELTA, key.data());
    }
}

std::string xxteaEncrypt(std::string_view text, std::string_view key) {
    std::vector<Word> block = toWords(text, blockSizeFor(text.size()));
    block.back() = static_cast<Word>(text.size());
    xxteaEncryptBlock(block, keyOf(key));
    return toBytes(block, block.size() * sizeof(Word));
}

std::optional<std::string> xxteaDecrypt(std::string_view bytes, std::string_view key) {
    if (bytes.size() % sizeof(Word) != 0 || bytes.size() < MIN_WORDS * sizeof(Word)) return std::nullopt;
    std::vector<Word> block = toWords(bytes, bytes.size() / sizeof(Word));
    xxteaDecryptBlock(block, keyOf(key));
    // The length must call for exactly this many words: a block of 3 fits only lengths from 5 to
    // 8.
    if (blockSizeFor(block.back()) != block.size()) return std::nullopt;
    return toBytes(block, block.back());
}

}  // namespace hexwick
