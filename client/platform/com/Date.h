#pragma once
// An automation date: days since 30 December 1899, the fraction being the time of day.

#include <compare>
#include <cstdint>
#include <string>

namespace com {

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const DateParts&, const DateParts&) = default;
};

class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(double serial) : m_serial(serial) {}

    // Whether a serial lies in the dates the classic runtime holds: 1 January 100 to 31 December 9999.
    static constexpr bool InRange(double serial) { return serial > -657435.0 && serial < 2958466.0; }

    static Date FromParts(const DateParts& parts);  // fails with error 5 on an impossible date
    static Date FromUnixSeconds(int64_t seconds);   // UTC seconds since 1970
    DateParts Parts() const;                        // to the nearest second
    int64_t ToUnixSeconds() const;

    double Serial() const { return m_serial; }
    bool HasTime() const;                           // false at midnight exactly
    std::string ToIsoString() const;                // "YYYY-MM-DD HH:MM:SS", or the date alone at midnight

    friend constexpr auto operator<=>(const Date&, const Date&) = default;

private:
    double m_serial = 0.0;
};

}  // namespace com
