/*
 * Copies the text byte by byte, replacing control characters and the backslash with escapes and
 * leaving the rest as it is.
 */
#include "ConsoleText.h"

#include <algorithm>
#include <array>

namespace Pageview {

namespace {
struct NamedEscape {
    char character;
    std::string_view escape;
};
constexpr std::array kNamedEscapes{NamedEscape{'\n', "\\n"}, NamedEscape{'\r', "\\r"}, NamedEscape{'\t', "\\t"},
                                   NamedEscape{'\\', "\\\\"}};

// Writes the high four bits, then the low four: 0x1b becomes \x1b.
void AppendHex(std::string& out, unsigned char byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xf];
}
}  // namespace

std::string ConsoleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, because a negative char would pass the test for below 0x20 and turn UTF-8
        // bytes into escapes.
        const auto byte = static_cast<unsigned char>(c);
        const auto named = std::find_if(kNamedEscapes.begin(), kNamedEscapes.end(),
                                        [c](const NamedEscape& entry) { return entry.character == c; });
        // Named escapes go first: a newline is also below 0x20 and would otherwise come out as
        // \x0a.
        if (named != kNamedEscapes.end()) out += named->escape;
        else if (byte < 0x20 || byte == 0x7f) AppendHex(out, byte);
        else out += c;
    }
    return out;
}

}  // namespace Pageview
