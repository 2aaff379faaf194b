/*
 * Checks how a Variant converts to numbers, booleans, text, dates and objects, and which error
 * number a refused conversion gives. Empty converts to a zero value of each kind, while Null and a
 * missing argument refuse with errors of their own. Number text depends on the current locale, so
 * that test sets one for each case.
 */
#include "com/Error.h"
#include "com/Variant.h"

#include <gtest/gtest.h>

#include <functional>
#include "support/ErrorOf.h"
#include "support/LocaleScope.h"

using com::Variant;

namespace {
}  // namespace

TEST(Variant, to_long_rounds_half_to_even_and_fails_on_overflow) {
    struct Case {
        Variant in;
        int32_t out;
    };
    // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Text is read as a number
    // first, spaces around it allowed, so " 1.5 " becomes 1.5 and then 2. True counts as -1.
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3},
                          {"7", 7}, {" 1.5 ", 2}, {true, -1}, {Variant(), 0}, {int16_t(-3), -3}};
    for (const auto& c : cases) EXPECT_EQ(c.in.ToLong(), c.out) << c.in.ToString();
    // One more than the largest int32_t, 2147483647. In the same way 40000 is over the 32767 that
    // ToInteger can return.
    EXPECT_EQ(::test::ErrorNumberOf([] { Variant(2147483648.0).ToLong(); }), com::err::Overflow);
    EXPECT_EQ(::test::ErrorNumberOf([] { Variant(40000).ToInteger(); }), com::err::Overflow);
    EXPECT_EQ(::test::ErrorNumberOf([] { Variant("12abc").ToLong(); }), com::err::TypeMismatch);
    EXPECT_EQ(::test::ErrorNumberOf([] { Variant::Null().ToLong(); }), com::err::InvalidUseOfNull);
}

TEST(Variant, to_boolean_takes_numbers_numeric_text_and_the_two_words) {
    struct Case {
        Variant in;
        bool out;
    };
    // The two words match in any case. Other text must be a number, and any number but zero is
    // true.
    const Case cases[] = {{"True", true}, {"false", false}, {"TRUE", true}, {"1", true}, {"0", false},
                          {"-1", true}, {0, false}, {7, true}, {0.0, false}, {Variant(), false}};
    for (const auto& c : cases) EXPECT_EQ(c.in.ToBool(), c.out) << c.in.ToString();
    EXPECT_EQ(::test::ErrorNumberOf([] { Variant("abc").ToBool(); }), com::err::TypeMismatch);
}

TEST(Variant, to_string_of_the_classic_kinds) {
    EXPECT_EQ(Variant(true).ToString(), "True");
    EXPECT_EQ(Variant(false).ToString(), "False");
    EXPECT_EQ(Variant().ToString(), "");
    EXPECT_EQ(Variant(-42).ToString(), "-42");
    EXPECT_EQ(Variant(2.5).ToString(), "2.5");
    EXPECT_EQ(Variant(1e20).ToString(), "1E+20");
    EXPECT_EQ(Variant(1.5f).ToString(), "1.5");
    EXPECT_EQ(::test::ErrorNumberOf([] { Variant::Null().ToString(); }), com::err::InvalidUseOfNull);
}

TEST(Variant, empty_is_zero_empty_text_and_false) {
    const Variant empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.ToLong(), 0);
    EXPECT_EQ(empty.ToDouble(), 0.0);
    EXPECT_EQ(empty.ToString(), "");
    EXPECT_FALSE(empty.ToBool());
    // Empty converts to a null object without an error, whereas a number such as 3 fails with
    // ObjectRequired.
    EXPECT_FALSE(empty.ToObject());
}

TEST(Variant, missing_is_distinct_and_refuses_conversion) {
    const Variant missing = Variant::Missing();
    EXPECT_TRUE(missing.IsMissing());
    EXPECT_EQ(::test::ErrorNumberOf([&] { missing.ToLong(); }), com::err::ArgumentNotOptional);
    EXPECT_EQ(::test::ErrorNumberOf([] { Variant(3).ToObject(); }), com::err::ObjectRequired);
}

TEST(Variant, to_date_takes_the_years_100_to_9999_and_fails_with_overflow_outside) {
    // The whole part of the number counts days and the fraction is the time of day, so .5 is noon.
    EXPECT_EQ(Variant("45000.5").ToDate().ToIsoString(), "2023-03-15 12:00:00");
    EXPECT_EQ(Variant(2958465.5).ToDate().ToIsoString(), "9999-12-31 12:00:00");
    // Below zero the fraction still counts forward within its day: -657434.5 is noon on the first
    // day of the year 100, not noon on the day before.
    EXPECT_EQ(Variant(-657434.5).ToDate().ToIsoString(), "0100-01-01 12:00:00");
    // 2958466 and -657435 are each one day outside the range. The two huge values must also end in
    // Overflow.
    for (const Variant& out : {Variant("1e33"), Variant(2958466.0), Variant(-657435.0), Variant("-1e300")})
        EXPECT_EQ(::test::ErrorNumberOf([&] { out.ToDate(); }), com::err::Overflow) << out.ToString();
}

TEST(Variant, dates_round_trip_through_their_parts) {
    const com::DateParts parts{3000, 1, 1, 0, 0, 0};
    const com::Date date = com::Date::FromParts(parts);
    EXPECT_EQ(date.Parts(), parts);
    EXPECT_FALSE(date.HasTime());
    // 30 December 1899 is day zero.
    EXPECT_EQ(com::Date::FromParts({1899, 12, 30, 0, 0, 0}).Serial(), 0.0);
    EXPECT_EQ(com::Date::FromParts({2026, 12, 21, 7, 52, 19}).ToIsoString(), "2026-12-21 07:52:19");
    // Six o'clock is a quarter of a day, taken away from zero before day zero: -1 - 0.25 = -1.25.
    // Plain addition would give -0.75.
    EXPECT_EQ(com::Date::FromParts({1899, 12, 29, 6, 0, 0}).Serial(), -1.25);
    // 2026 is no leap year, so the day is refused and not carried over into March.
    EXPECT_EQ(::test::ErrorNumberOf([] { com::Date::FromParts({2026, 2, 29, 0, 0, 0}); }), com::err::InvalidArgument);
}

TEST(Variant, number_text_follows_the_persons_locale_both_ways) {
    struct Case {
        const char* locale;
        Variant number;
        const char* text;
        const char* foreign;  // the other usual decimal mark, which this locale does not read
    };
    // The foreign text need not be the same number; it only has to be refused. "1.234,5" shows
    // that German reading does not accept the grouping point either.
    const Case cases[] = {
        {"de_DE.UTF-8", 3.5, "3,5", "3.5"},         {"de_DE.UTF-8", -1.25e-5, "-1,25E-5", "-1.25E-5"},
        {"uk_UA.UTF-8", float(2.5), "2,5", "2.5"},  {"en_AU.UTF-8", 3.5, "3.5", "3,5"},
        {"C", 1e20, "1E+20", "1,5"},                {"de_DE@euro", 1234.5, "1234,5", "1.234,5"},
    };
    for (const Case& c : cases) {
        // Holds for this round only, so the writing and both readings must happen while it is in
        // scope.
        const test::LocaleScope locale(c.locale);
        EXPECT_EQ(c.number.ToString(), c.text) << c.locale;
        // Text written under a locale must read back under it as exactly the same number.
        EXPECT_EQ(Variant(c.text).ToDouble(), c.number.ToDouble()) << c.locale;
        EXPECT_EQ(::test::ErrorNumberOf([&] { Variant(c.foreign).ToDouble(); }), com::err::TypeMismatch) << c.locale;
    }
}
