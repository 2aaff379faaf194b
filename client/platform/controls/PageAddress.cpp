/*
 * Splits an address by plain text search, without checking that it is well formed. FilePathOf
 * relies on SchemeOf to accept the scheme, then strips scheme, query, fragment and authority in
 * turn, and decodes percent escapes last.
 */
#include "controls/PageAddress.h"

#include <cctype>

namespace controls {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsSchemeCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An incomplete or non-hex escape is kept as written: "50%" and "%zz" come out unchanged.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%20" gives 2 * 16 + 0 = 32, a space.
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}
}  // namespace

std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        // A colon further on does not make a scheme: "a/b:c" stops at the slash and yields an
        // empty string.
        if (!IsSchemeCharacter(c)) return {};
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

std::optional<std::string> FilePathOf(std::string_view url) {
    if (SchemeOf(url) != "file") return std::nullopt;
    url.remove_prefix(url.find(':') + 1);
    url = url.substr(0, url.find_first_of("?#"));
    // An authority ("//localhost") names this machine; the path starts after it.
    if (url.substr(0, 2) == "//") url.remove_prefix(std::min(url.find('/', 2), url.size()));
    // Decoding must come after the cuts, so that "%23" becomes a '#' in the file name instead of
    // starting a fragment.
    return PercentDecoded(url);
}

}  // namespace controls
