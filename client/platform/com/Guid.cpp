/*
 * Converts identifiers between braced text and 16 bytes, and hashes them for use as map keys.
 */
#include "Guid.h"

#include "Error.h"

#include <cstring>

namespace com {

Guid Guid::Parse(std::string_view text) {
    Guid g;
    if (!g.ParseInto(text))
        throw Error::Runtime(err::InvalidArgument, "Guid", "not a braced GUID: '" + std::string(text) + "'");
    return g;
}

bool Guid::TryParse(std::string_view text, Guid& out) {
    // Parsing can fail after some bytes are written, so it fills a local and out changes only on
    // success.
    Guid g;
    if (!g.ParseInto(text)) return false;
    out = g;
    return true;
}

std::string Guid::ToString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "{";
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[m_bytes[i] >> 4];
        text += digits[m_bytes[i] & 0xF];
    }
    text += '}';
    return text;
}

std::size_t Guid::Hash() const {
    uint64_t a = 0, b = 0;
    std::memcpy(&a, m_bytes.data(), 8);
    std::memcpy(&b, m_bytes.data() + 8, 8);
    // Multiplication binds tighter than xor, so only the first half is scaled.
    return static_cast<std::size_t>(a * 0x9E3779B97F4A7C15ull ^ b);
}

}  // namespace com
