/*
 * Turns an automation date into display text, either by a fixed table of patterns per locale
 * identifier or, for a user locale the table lacks, through controls::FormatLocaleDate.
 * FormatDisplayDate makes that choice. FormatGeneralDate picks the table row, splits the date into
 * parts and has Format walk the short date pattern, then the long time pattern if there is a time
 * of day. Format cuts a pattern into runs of one character, and Field writes each run. The table
 * is constant, so no state is kept between calls.
 */
#include "DisplayDate.h"

#include "com/UserLocale.h"
#include "controls/Locale.h"
#include "controls/LocaleDate.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace Panelkit {

namespace {
// The short date and long time patterns of each locale the platform reports, with the morning
// and afternoon marks of those that tell the time by 12 hours.
// Pattern letters: d day, M month, y year, h hour of 12, H hour of 24, m minute, s second, tt
// the mark; a doubled letter keeps a leading zero; anything else is copied as it stands.
struct LocaleFormats {
    int32_t localeId;
    std::string_view shortDate;
    std::string_view longTime;
    // Both marks reach the text only through a t run in longTime, so a row whose pattern has none
    // may leave them empty.
    std::string_view am;
    std::string_view pm;
};

// Lookups scan from the front and take the first match, so the order of rows is free but a second
// row for the same identifier would never be used.
constexpr std::array kLocaleFormats{
    LocaleFormats{1028, "yyyy/M/d", "tt hh:mm:ss", "上午", "下午"},
    LocaleFormats{1029, "d.M.yyyy", "H:mm:ss", "dop.", "odp."},
    LocaleFormats{1030, "dd-MM-yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{1031, "dd.MM.yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{1032, "d/M/yyyy", "h:mm:ss tt", "πμ", "μμ"},
    LocaleFormats{1033, "M/d/yyyy", "h:mm:ss tt", "AM", "PM"},
    LocaleFormats{1035, "d.M.yyyy", "H:mm:ss", "", ""},
    LocaleFormats{1036, "dd/MM/yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{1037, "dd/MM/yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{1038, "yyyy. MM. dd.", "H:mm:ss", "", ""},
    LocaleFormats{1040, "dd/MM/yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{1041, "yyyy/MM/dd", "H:mm:ss", "", ""},
    LocaleFormats{1042, "yyyy-MM-dd", "tt h:mm:ss", "오전", "오후"},
    LocaleFormats{1043, "d-M-yyyy", "H:mm:ss", "", ""},
    LocaleFormats{1044, "dd.MM.yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{1045, "yyyy-MM-dd", "HH:mm:ss", "", ""},
    LocaleFormats{1046, "dd/MM/yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{1048, "dd.MM.yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{1049, "dd.MM.yyyy", "H:mm:ss", "", ""},
    LocaleFormats{1051, "d. M. yyyy", "H:mm:ss", "", ""},
    LocaleFormats{1053, "yyyy-MM-dd", "HH:mm:ss", "", ""},
    LocaleFormats{1054, "d/M/yyyy", "H:mm:ss", "", ""},
    LocaleFormats{1055, "dd.MM.yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{1058, "dd.MM.yyyy", "H:mm:ss", "", ""},
    LocaleFormats{1060, "d.M.yyyy", "H:mm:ss", "", ""},
    LocaleFormats{1061, "d.MM.yyyy", "H:mm:ss", "", ""},
    LocaleFormats{1062, "yyyy.MM.dd.", "H:mm:ss", "", ""},
    LocaleFormats{1063, "yyyy.MM.dd", "HH:mm:ss", "", ""},
    LocaleFormats{2052, "yyyy/M/d", "H:mm:ss", "", ""},
    LocaleFormats{2055, "dd.MM.yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{2057, "dd/MM/yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{2070, "dd-MM-yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{3076, "d/M/yyyy", "H:mm:ss", "", ""},
    LocaleFormats{3079, "dd.MM.yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{3081, "d/MM/yyyy", "h:mm:ss tt", "AM", "PM"},
    LocaleFormats{3082, "dd/MM/yyyy", "H:mm:ss", "", ""},
    LocaleFormats{3084, "yyyy-MM-dd", "HH:mm:ss", "", ""},
    LocaleFormats{4108, "dd.MM.yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{6153, "dd/MM/yyyy", "HH:mm:ss", "", ""},
    LocaleFormats{16393, "dd-MM-yyyy", "HH:mm:ss", "", ""},
};

// Must name a row of kLocaleFormats, because FormatsOf dereferences the search for it without a
// test.
constexpr int32_t kFallbackLocale = 1033;

// Lets a caller tell a locale with its own row from one that FormatsOf would answer with the
// fallback row.
bool HasFormats(int32_t localeId) {
    return std::ranges::find(kLocaleFormats, localeId, &LocaleFormats::localeId) != kLocaleFormats.end();
}

const LocaleFormats& FormatsOf(int32_t localeId) {
    const auto found = std::ranges::find(kLocaleFormats, localeId, &LocaleFormats::localeId);
    if (found != kLocaleFormats.end()) return *found;
    return *std::ranges::find(kLocaleFormats, kFallbackLocale, &LocaleFormats::localeId);
}

// Pads with zeros to at least width and never cuts: 7 at width 2 gives "07", 12 at width 1 gives
// "12".
std::string Number(int value, std::size_t width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", static_cast<int>(width), value);
    return text;
}

// One run of a pattern character ("dd", "yyyy", "tt", ". ") written for the date.
std::string Field(char letter, std::size_t run, const com::DateParts& parts, const LocaleFormats& formats) {
    // Numeric fields know only one or two digits, so a run of three or more d or M still gives a
    // two-digit number, not a name.
    const std::size_t width = std::min<std::size_t>(run, 2);
    switch (letter) {
        case 'd': return Number(parts.day, width);
        case 'M': return Number(parts.month, width);
        // For 2007, "yyyy" gives "2007", "yy" gives "07" and "y" gives "7".
        case 'y': return run >= 3 ? Number(parts.year, 4) : Number(parts.year % 100, width);
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': return Number(parts.hour % 12 == 0 ? 12 : parts.hour % 12, width);
        case 'H': return Number(parts.hour, width);
        case 'm': return Number(parts.minute, width);
        case 's': return Number(parts.second, width);
        // Noon already counts as afternoon; the run length is ignored, so "tt" writes the mark
        // once.
        case 't': return std::string(parts.hour < 12 ? formats.am : formats.pm);
        default: return std::string(run, letter);
    }
}

std::string Format(std::string_view pattern, const com::DateParts& parts, const LocaleFormats& formats) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        const char letter = pattern[i];
        // A run is at least one character, so the loop always advances. For 5 March 2024, "d. M.
        // yyyy" splits into d, ".", blank, M, ".", blank and yyyy, giving "5. 3. 2024".
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
        text += Field(letter, run, parts, formats);
        i += run;
    }
    return text;
}
}  // namespace

// 5 March 2024 14:07:09 gives "3/5/2024 2:07:09 PM" for 1033 and "05.03.2024 14:07:09" for 1031;
// at midnight the date stands alone.
std::string FormatGeneralDate(com::Date date, int32_t localeId) {
    const LocaleFormats& formats = FormatsOf(localeId);
    const com::DateParts parts = date.Parts();
    std::string text = Format(formats.shortDate, parts, formats);
    if (date.HasTime()) text += " " + Format(formats.longTime, parts, formats);
    return text;
}

}  // namespace Panelkit

namespace Panelkit {

// The classic formats where the time locale has them, else the locale's own from its data.
std::string FormatDisplayDate(com::Date date) {
    // Without the HasFormats test, a locale missing from the table would get the patterns of 1033
    // instead of its own.
    if (const auto localeId = controls::Locale::UserTimeLCID(); localeId && HasFormats(*localeId))
        return FormatGeneralDate(date, *localeId);
    return controls::FormatLocaleDate(date, com::UserLocaleName(com::LocaleCategory::Time));
}

}  // namespace Panelkit
