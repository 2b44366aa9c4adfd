// The XXTEA block cipher. It keeps a saved game from being edited by hand; it is no protection for secrets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hexwick {

using XxteaKey = std::array<std::uint32_t, 4>;

/// The bare cipher, in place, over a block of at least two words.
void xxteaEncryptBlock(std::span<std::uint32_t> block, const XxteaKey& key);
void xxteaDecryptBlock(std::span<std::uint32_t> block, const XxteaKey& key);

/// The block is the text as little-endian words and then its length. The key's first 16 bytes count.
std::string xxteaEncrypt(std::string_view text, std::string_view key);

/// Nothing when the bytes are damaged or were enciphered under another key.
std::optional<std::string> xxteaDecrypt(std::string_view bytes, std::string_view key);

}  // namespace hexwick
