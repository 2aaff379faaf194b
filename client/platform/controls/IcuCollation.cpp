#include "controls/IcuCollation.h"

#include "com/IcuLocale.h"

#include <unicode/ucol.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace controls {

namespace {
icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}
}  // namespace

IcuCollation::IcuCollation(std::string_view posixName)
    : m_order(Make(posixName, icu::Collator::SECONDARY)), m_matching(Make(posixName, icu::Collator::PRIMARY)) {}

std::unique_ptr<icu::Collator> IcuCollation::Make(std::string_view posixName,
                                                  icu::Collator::ECollationStrength strength) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(com::IcuLocaleOf(posixName), status));
    if (U_FAILURE(status) || !collator) {
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (U_FAILURE(status) || !collator) throw std::runtime_error("ICU has no collation data");
    collator->setStrength(strength);
    return collator;
}

std::string IcuCollation::SortKey(std::string_view text) const {
    std::string key;
    AppendSortKey(text, key);
    return key;
}

// ICU writes the key in place at the end of the buffer; room for four bytes per UTF-16 unit is
// nearly always enough, and when it is not ICU tells the length and writes again.
void IcuCollation::AppendSortKey(std::string_view text, std::string& keys) const {
    const icu::UnicodeString unicode = Unicode(text);
    const std::size_t start = keys.size();
    const auto written = [&](std::size_t room) {
        keys.resize(start + room);
        return static_cast<std::size_t>(
            m_order->getSortKey(unicode, reinterpret_cast<uint8_t*>(keys.data() + start), static_cast<int32_t>(room)));
    };
    const std::size_t room = static_cast<std::size_t>(unicode.length()) * 4 + 16;
    std::size_t length = written(room);
    if (length > room) length = written(length);
    keys.resize(start + length);
}

// Compares the prefix with ever longer beginnings of the text, since one letter may weigh as two
// ("ß" and "ss") and a beginning that already sorts after the prefix cannot become equal to it.
bool IcuCollation::StartsWith(std::string_view text, std::string_view prefix) const {
    const icu::UnicodeString whole = Unicode(text);
    const icu::UnicodeString wanted = Unicode(prefix);
    if (wanted.isEmpty()) return true;
    for (int32_t end = whole.moveIndex32(0, 1); end <= whole.length(); end = whole.moveIndex32(end, 1)) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult order = m_matching->compare(whole.tempSubString(0, end), wanted, status);
        if (U_FAILURE(status) || order == UCOL_GREATER) return false;
        if (order == UCOL_EQUAL) return true;
        if (end == whole.length()) break;
    }
    return false;
}

}  // namespace controls
