// Dates in the general format of the user's locale.
#include "UserLocale.h"

#include "providers/DisplayDate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace providers_test {

namespace {
// Chosen so that formats differ visibly: day 7 and month 3 show their order and padding, and 14
// becomes 2 PM on a 12-hour clock. The morning value shows whether hour 9 is padded, and midnight
// drops the time.
const com::Date kAfternoon = com::Date::FromParts({2025, 3, 7, 14, 5, 9});
const com::Date kMorning = com::Date::FromParts({2025, 11, 23, 9, 30, 0});
const com::Date kMidnight = com::Date::FromParts({2025, 3, 7, 0, 0, 0});
}  // namespace

TEST(DisplayDateTest, short_date_and_long_time_by_locale_and_the_date_alone_at_midnight) {
    struct Case {
        int32_t lcid;
        com::Date date;
        std::string text;
    };
    // Korean and Traditional Chinese put the day marker before the time. The unknown locale 9999
    // gets the same text as 1033.
    const std::vector<Case> cases{
        {1033, kAfternoon, "3/7/2025 2:05:09 PM"},  {1033, kMorning, "11/23/2025 9:30:00 AM"},
        {1033, kMidnight, "3/7/2025"},              {1031, kAfternoon, "07.03.2025 14:05:09"},
        {1041, kMorning, "2025/11/23 9:30:00"},     {1042, kAfternoon, "2025-03-07 오후 2:05:09"},
        {1028, kMorning, "2025/11/23 上午 09:30:00"}, {2052, kMidnight, "2025/3/7"},
        {1049, kAfternoon, "07.03.2025 14:05:09"},  {1036, kAfternoon, "07/03/2025 14:05:09"}, {9999, kMorning, "11/23/2025 9:30:00 AM"},
        {3081, kAfternoon, "7/03/2025 2:05:09 PM"}, {1058, kMorning, "23.11.2025 9:30:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Panelkit::FormatGeneralDate(c.date, c.lcid), c.text) << c.lcid;
}

TEST(DisplayDateTest, display_dates_follow_the_user_locale) {
    // A named object, so that the locale is still set when the date is formatted.
    UserLocale german(1031);
    EXPECT_EQ(Panelkit::FormatDisplayDate(kAfternoon), "07.03.2025 14:05:09");
}

// The time locale's own variable wins over LANG, and its region over its language; messages (and
// so the locale fonts) keep following LANG.
TEST(DisplayDateTest, display_dates_follow_lc_time_with_its_region) {
    struct Case {
        const char* lcTime;
        const char* text;
    };
    // The value is copied to a string because setenv may invalidate the pointer that getenv
    // returned. LC_ALL is removed next, since it would win over both LC_TIME and LANG.
    const char* lang = std::getenv("LANG");
    const std::string savedLang = lang ? lang : "";
    ::unsetenv("LC_ALL");
    ::setenv("LANG", "en_US.UTF-8", 1);
    // en_AU against LANG's en_US shows the region at work: the language is the same, but the day
    // comes first. "C" names no region and gives the US form.
    for (const Case& c : {Case{"en_AU.UTF-8", "7/03/2025 2:05:09 PM"}, Case{"uk_UA.UTF-8", "07.03.2025 14:05:09"},
                          Case{"de_DE.UTF-8", "07.03.2025 14:05:09"}, Case{"C", "3/7/2025 2:05:09 PM"},
                          // Territories the table lacks write dates as their locale data has them.
                          Case{"en_NZ.UTF-8", "7/03/2025 2:05:09\u202Fpm"}, Case{"de_LU.UTF-8", "7.3.2025 14:05:09"},
                          Case{"vi_VN", "7/3/2025 14:05:09"}}) {
        ::setenv("LC_TIME", c.lcTime, 1);
        EXPECT_EQ(Panelkit::FormatDisplayDate(kAfternoon), c.text) << c.lcTime;
        // The user's LCID stays at en_US throughout, so the date format must come from LC_TIME and
        // not from this value.
        EXPECT_EQ(controls::Locale::UserDefaultLCID(), 1033);
    }
    ::unsetenv("LC_TIME");
    ::setenv("LANG", savedLang.c_str(), 1);
}

}  // namespace providers_test
