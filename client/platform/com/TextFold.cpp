#include "TextFold.h"

#include <absl/hash/hash.h>

#include <clocale>
#include <cstdint>
#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace com {

namespace {
// The C.UTF-8 locale carries the Unicode case tables whatever locale the process runs in.
locale_t UnicodeLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is not valid.
std::size_t Decode(std::string_view text, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    return length;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t Lower(char32_t cp) {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    const locale_t locale = UnicodeLocale();
    if (!locale) return cp;
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), locale));
}
}  // namespace

std::string FoldCase(std::string_view text) {
    std::string out(text);
    // Most keys are ASCII: lower them in place and skip decoding.
    bool ascii = true;
    for (char& c : out) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    if (ascii) return out;
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = Decode(text, i, cp);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        if (length == 1) out += static_cast<char>(Lower(cp));
        else Encode(Lower(cp), out);
        i += length;
    }
    return out;
}

namespace {
bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // One pass while both are ASCII: an ASCII difference decides, since folding what follows
    // cannot change the folded text before it.
    if (a.size() == b.size()) {
        std::size_t i = 0;
        for (; i < a.size(); ++i) {
            const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if ((x | y) >= 0x80) break;
            if (LowerAscii(static_cast<char>(x)) != LowerAscii(static_cast<char>(y))) return false;
        }
        if (i == a.size()) return true;
    } else if (IsAscii(a) && IsAscii(b)) {
        return false;
    }
    return FoldCase(a) == FoldCase(b);
}

std::size_t NoCaseHash::operator()(std::string_view text) const noexcept {
    // Short ASCII text (keys nearly always are) is lowered into a buffer on the stack and hashed
    // whole; anything else is folded first. Both hash the same folded bytes.
    char lowered[128];
    if (text.size() <= sizeof lowered) {
        unsigned char seen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            seen |= c;
            lowered[i] = static_cast<char>(static_cast<unsigned>(c - 'A') < 26u ? c + 32 : c);
        }
        if (seen < 0x80) return absl::HashOf(std::string_view(lowered, text.size()));
    }
    return absl::HashOf(std::string_view(FoldCase(text)));
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const std::string fa = FoldCase(a), fb = FoldCase(b);
    return fa < fb ? -1 : fa > fb ? 1 : 0;
}

}  // namespace com
