/*
 * Asks ICU for the decimal separator of the person's numeric locale and keeps the last answer,
 * with the locale name it belongs to, until that name changes.
 */
#include "com/NumberText.h"

#include "com/IcuLocale.h"
#include "com/UserLocale.h"

#include <unicode/dcfmtsym.h>

#include <mutex>

namespace com {

namespace {
std::string SeparatorOf(const std::string& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(IcuLocaleOf(localeName), status);
    // A locale ICU has no symbols for falls back to a point instead of failing the conversion.
    if (U_FAILURE(status)) return ".";
    std::string separator;
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
    return separator.empty() ? "." : separator;
}
}  // namespace

std::string UserDecimalSeparator() {
    // Looked up again only when the locale changes: conversions call this for every number.
    static std::mutex mutex;
    static std::string cachedName, cachedSeparator;
    const std::string name = UserLocaleName(LocaleCategory::Numeric);
    const std::lock_guard lock(mutex);
    // SeparatorOf returns no empty text, so an empty cache means the first call.
    if (cachedSeparator.empty() || name != cachedName) {
        cachedSeparator = SeparatorOf(name);
        cachedName = name;
    }
    return cachedSeparator;
}

}  // namespace com
