/*
 * Formats a date by asking ICU for the locale's best pattern for a skeleton, once for the date
 * and, when there is a time of day, once more for the time. An ICU failure gives empty text, not
 * an exception.
 */
#include "controls/LocaleDate.h"

#include "com/IcuLocale.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace controls {

namespace {
// The date is a civil date and time without a zone: written as it stands, in GMT.
std::string Written(com::Date date, const icu::Locale& locale, const icu::UnicodeString& skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return {};
    const icu::UnicodeString pattern = patterns->getBestPattern(skeleton, status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) return {};
    // A new formatter uses the default time zone, which could shift the hour and even the day.
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    format.format(static_cast<UDate>(date.ToUnixSeconds()) * 1000.0, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}
}  // namespace

std::string FormatLocaleDate(com::Date date, std::string_view posixName) {
    const icu::Locale locale = com::IcuLocaleOf(posixName);
    std::string text = Written(date, locale, "yMd");
    // The j lets the locale choose its hour cycle: 15:04:05 or 3:04:05 PM.
    if (date.HasTime()) text += " " + Written(date, locale, "jmmss");
    return text;
}

}  // namespace controls
