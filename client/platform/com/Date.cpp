/*
 * Converts between automation serials, seconds since 1970 and calendar parts. Seconds are the
 * common middle step: FromParts checks the parts and goes through FromUnixSeconds, while Parts
 * goes through ToUnixSeconds, which rounds to the nearest second. HasTime and ToIsoString build on
 * Parts and so see the same rounded time.
 */
#include "Date.h"

#include "Error.h"

#include <cmath>
#include <cstdio>

namespace com {

namespace {
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kUnixEpochSerial = 25569;  // 1 January 1970

// Days from 1 January 1970 for a civil date (proleptic Gregorian), after H. Hinnant.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count with the year before, which puts the leap day at the end of the
    // shifted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March as 0, and (153 * month + 2) / 5 gives the days before each: 0, 31,
    // 61 and so on.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days; 719468 is the distance from 1 March of year 0 to 1 January 1970.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Shifted months 10 and 11 are January and February, for which the next line adds back the
    // year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}
}  // namespace

Date Date::FromParts(const DateParts& p) {
    // The month test must stand before DaysInMonth, which uses the month as an array index.
    const bool valid = p.month >= 1 && p.month <= 12 && p.day >= 1 && p.day <= DaysInMonth(p.year, p.month) &&
                       p.hour >= 0 && p.hour < 24 && p.minute >= 0 && p.minute < 60 && p.second >= 0 &&
                       p.second < 60;
    if (!valid) throw Error::Runtime(err::InvalidArgument, "Date", "not a valid date");
    const int64_t days = DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day));
    const int64_t seconds = days * kSecondsPerDay + p.hour * 3600 + p.minute * 60 + p.second;
    return FromUnixSeconds(seconds);
}

Date Date::FromUnixSeconds(int64_t seconds) {
    // Automation dates before 1899-12-30 count the day backwards but the time forwards.
    const int64_t days = seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    // Since days is rounded down, this is never negative: -1 second gives day -1 and 86399, which
    // is 23:59:59.
    const int64_t timeOfDay = seconds - days * kSecondsPerDay;
    const double serialDays = static_cast<double>(days + kUnixEpochSerial);
    const double fraction = static_cast<double>(timeOfDay) / kSecondsPerDay;
    // Before day 0 the fraction is subtracted, so 6:00 on 29 December 1899 is -1.25, not -0.75.
    return Date(serialDays >= 0 ? serialDays + fraction : serialDays - fraction);
}

int64_t Date::ToUnixSeconds() const {
    const double whole = std::trunc(m_serial);
    const double fraction = std::fabs(m_serial - whole);
    const int64_t days = static_cast<int64_t>(whole) - kUnixEpochSerial;
    // A fraction that rounds up to 86400 seconds carries into the next day by this addition.
    return days * kSecondsPerDay + std::llround(fraction * kSecondsPerDay);
}

DateParts Date::Parts() const {
    const int64_t seconds = ToUnixSeconds();
    const int64_t days = seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    const int64_t timeOfDay = seconds - days * kSecondsPerDay;
    DateParts p;
    CivilFromDays(days, p.year, p.month, p.day);
    p.hour = static_cast<int>(timeOfDay / 3600);
    p.minute = static_cast<int>(timeOfDay / 60 % 60);
    p.second = static_cast<int>(timeOfDay % 60);
    return p;
}

bool Date::HasTime() const {
    const DateParts p = Parts();
    return p.hour != 0 || p.minute != 0 || p.second != 0;
}

std::string Date::ToIsoString() const {
    const DateParts p = Parts();
    char text[32];
    if (HasTime())
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                      p.second);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.year, p.month, p.day);
    return text;
}

}  // namespace com
