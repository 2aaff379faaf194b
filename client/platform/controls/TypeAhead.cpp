/*
 * Turns each typed code unit into case-folded UTF-8, appends it to a prefix and returns the index
 * of the next text that starts with it. The prefix and the time of the last printable character
 * carry over between calls. Nothing is selected here: the caller passes the position back as
 * current.
 */
#include "controls/TypeAhead.h"

#include "com/TextFold.h"
#include "controls/Collation.h"

namespace controls {

namespace {
// A BMP code point as UTF-8; surrogates, which cannot stand alone, give nothing.
std::string Utf8Of(char16_t unit) {
    const auto c = static_cast<uint32_t>(unit);
    if (c >= 0xD800 && c <= 0xDFFF) return {};
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

// Every character of the text is the same one.
bool IsOneLetterRepeated(std::string_view text, std::string_view letter) {
    // Steps by the letter's byte length, since one letter may take several UTF-8 bytes.
    if (letter.empty() || text.size() % letter.size() != 0) return false;
    for (std::size_t i = 0; i < text.size(); i += letter.size())
        if (text.substr(i, letter.size()) != letter) return false;
    return true;
}
}  // namespace

TypeAhead::TypeAhead() : m_clock(&std::chrono::steady_clock::now) {}

bool TypeAhead::Matches(const Collation& collation, const std::string& text) const {
    return collation.StartsWith(text, m_prefix);
}

std::optional<std::size_t> TypeAhead::Type(int16_t character, const std::vector<std::string>& texts,
                                           std::optional<std::size_t> current) {
    const auto now = m_clock();
    // Unsigned, so units from 0x8000 up, negative as int16_t, do not pass for control characters
    // below.
    const auto unit = static_cast<char16_t>(character);
    if (unit < 0x20 || unit == 0x7F) {
        m_prefix.clear();
        return std::nullopt;
    }
    if (now - m_last > Pause) m_prefix.clear();
    m_last = now;
    const std::string letter = com::FoldCase(Utf8Of(unit));
    if (letter.empty() || texts.empty()) return std::nullopt;
    m_prefix += letter;
    // A letter typed again cycles through the items starting with it; a longer prefix may stay.
    const bool cycling = IsOneLetterRepeated(m_prefix, letter) && m_prefix.size() > letter.size();
    // Back to one letter, so typing a, a, b searches for "ab", not "aab".
    if (cycling) m_prefix = letter;
    // A single letter starts past the current item; a longer prefix starts on it, so it stays
    // while it still matches.
    const std::size_t start = current ? *current + (cycling || m_prefix == letter ? 1 : 0) : 0;
    const std::shared_ptr<const Collation> collation = Collation::User();
    for (std::size_t step = 0; step < texts.size(); ++step) {
        // With 5 texts and current 4, a single letter starts at 5 % 5 = 0 and tries the current
        // item last.
        const std::size_t at = (start + step) % texts.size();
        if (Matches(*collation, texts[at])) return at;
    }
    return std::nullopt;
}

}  // namespace controls
