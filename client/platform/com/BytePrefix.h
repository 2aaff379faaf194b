#pragma once
// The eight bytes of a text from an offset on, big-endian, a missing byte as 0, as one number: of
// two texts, the one with the smaller number comes first in byte order (a text that ends there is
// a prefix of any longer one), and equal numbers decide nothing. Sorts of many texts order these
// numbers and read the texts themselves only where they tie.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace com {

inline uint64_t BytePrefix(std::string_view text, std::size_t from = 0) {
    uint64_t prefix = 0;
    if (from + 8 <= text.size()) {
        std::memcpy(&prefix, text.data() + from, 8);
        return std::endian::native == std::endian::little ? __builtin_bswap64(prefix) : prefix;
    }
    for (std::size_t at = from; at < from + 8; ++at)
        prefix = prefix << 8 | (at < text.size() ? static_cast<unsigned char>(text[at]) : 0u);
    return prefix;
}

}  // namespace com
