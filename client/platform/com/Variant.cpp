/*
 * Converts a tagged value to the type the caller asks for, or throws a runtime error when it has
 * no such form. Numeric conversions go through NumberOrFail, which brings numbers, Booleans, dates
 * and number text to a double; the narrower types then check their range, and whole numbers are
 * rounded first. Text is parsed and written with the person's decimal separator, so both
 * directions must see the same locale.
 */
#include "Variant.h"

#include "Error.h"
#include "NumberText.h"
#include "TextFold.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace com {

namespace {
// TypeName indexes this by the value of Type(), so the order must follow the enumerators of
// VarType.
constexpr std::array kTypeNames{"Empty", "Null", "Error", "Boolean", "Integer", "Long", "Single",
                                "Double", "Date", "String", "Object"};

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Number text in the person's locale: its decimal separator, and no other (a point in German
// text would be a thousands mark, so taking it as a decimal point would change the value).
bool ParseNumber(std::string_view text, double& out) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const std::string separator = UserDecimalSeparator();
    std::string invariant(text);
    // With a comma as separator, "1,5" becomes "1.5" and parses, while "1.5" is refused. Only the
    // first separator is replaced, so "1,5,2" becomes "1.5,2" and fails the check for leftover
    // text.
    if (separator != ".") {
        if (invariant.find('.') != std::string::npos) return false;
        if (const auto at = invariant.find(separator); at != std::string::npos) invariant.replace(at, separator.size(), ".");
    }
    const char* first = invariant.data();
    const char* last = first + invariant.size();
    const auto [end, ec] = std::from_chars(first, last, out);
    // The whole text must be used, which refuses "12abc". from_chars also reads "inf" and "nan",
    // which isfinite turns away.
    return ec == std::errc() && end == last && std::isfinite(out);
}

// Round half to even, as the classic conversions to whole numbers do.
double RoundHalfEven(double value) {
    // Since floor goes downwards, negatives need no case of their own: 2.5 gives 2, 3.5 gives 4,
    // and -2.5 has floor -3, which is odd, so it gives -2.
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
}

template <class Int>
Int ToWhole(double value) {
    const double rounded = RoundHalfEven(value);
    // The range is checked after rounding: for int16_t, 32767.4 becomes 32767 and fits, but
    // 32767.5 becomes 32768 and overflows.
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        throw Error::Runtime(err::Overflow);
    return static_cast<Int>(rounded);
}

// Written without the C library's locale (which a toolkit may have switched), then given the
// person's decimal separator, so that the text converts back in the same locale.
std::string FormatDouble(double value, int digits) {
    char text[40];
    // The digits are significant digits, not decimals, and general format drops trailing zeros.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    std::string s(text, written.ptr);
    // The classic runtime writes exponents as E+20 rather than e+20 or E+020.
    if (const auto e = s.find('e'); e != std::string::npos) {
        std::string mantissa = s.substr(0, e), exponent = s.substr(e + 1);
        // to_chars writes a sign and at least two exponent digits, so 1e-05 ends as 1E-5.
        const char sign = exponent[0];
        exponent.erase(0, 1);
        while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
        s = mantissa + "E" + sign + exponent;
    }
    if (const auto point = s.find('.'); point != std::string::npos) s.replace(point, 1, UserDecimalSeparator());
    return s;
}
}  // namespace

void Variant::FailTypeMismatch() { throw Error::Runtime(err::TypeMismatch); }

bool Variant::IsNumeric() const {
    switch (Type()) {
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Date: return true;
    default: return false;
    }
}

double Variant::NumberOrFail() const {
    switch (Type()) {
    case VarType::Empty: return 0;
    case VarType::Null: throw Error::Runtime(err::InvalidUseOfNull);
    // True counts as -1 in arithmetic, while ToBool takes any nonzero number as true.
    case VarType::Boolean: return std::get<Bool>(m_value).value ? -1 : 0;
    case VarType::Integer: return std::get<int16_t>(m_value);
    case VarType::Long: return std::get<int32_t>(m_value);
    case VarType::Single: return std::get<float>(m_value);
    case VarType::Double: return std::get<double>(m_value);
    case VarType::Date: return std::get<Date>(m_value).Serial();
    case VarType::String: {
        const std::string& text = std::get<std::string>(m_value);
        double number = 0;
        if (ParseNumber(text, number)) return number;
        // Text that is no number may still be "true" or "false", in any case and with blanks
        // around it. The words are the same in every locale and match what ToString writes.
        const std::string word = FoldCase(Trim(text));
        if (word == "true") return -1;
        if (word == "false") return 0;
        FailTypeMismatch();
    }
    case VarType::Missing: throw Error::Runtime(err::ArgumentNotOptional);
    case VarType::Object: FailTypeMismatch();
    }
    FailTypeMismatch();
}

bool Variant::ToBool() const { return NumberOrFail() != 0; }

int16_t Variant::ToInteger() const { return ToWhole<int16_t>(NumberOrFail()); }

int32_t Variant::ToLong() const { return ToWhole<int32_t>(NumberOrFail()); }

float Variant::ToSingle() const {
    const double value = NumberOrFail();
    // Checked while still a double, because converting a value beyond float's range is undefined.
    if (std::fabs(value) > std::numeric_limits<float>::max()) throw Error::Runtime(err::Overflow);
    return static_cast<float>(value);
}

double Variant::ToDouble() const { return NumberOrFail(); }

Date Variant::ToDate() const {
    // A date is returned as it is. Other types go through their number, taken as the serial and
    // checked before a Date is made from it.
    if (Type() == VarType::Date) return std::get<Date>(m_value);
    const double serial = NumberOrFail();
    if (!Date::InRange(serial)) throw Error::Runtime(err::Overflow);
    return Date(serial);
}

std::string Variant::ToString() const {
    switch (Type()) {
    case VarType::Empty: return {};
    case VarType::Null: throw Error::Runtime(err::InvalidUseOfNull);
    case VarType::Missing: throw Error::Runtime(err::ArgumentNotOptional);
    case VarType::Boolean: return std::get<Bool>(m_value).value ? "True" : "False";
    case VarType::Integer: return std::to_string(std::get<int16_t>(m_value));
    case VarType::Long: return std::to_string(std::get<int32_t>(m_value));
    // Seven digits hide the noise of widening: 0.1f is about 0.100000001 as a double but is
    // written as 0.1.
    case VarType::Single: return FormatDouble(std::get<float>(m_value), 7);
    case VarType::Double: return FormatDouble(std::get<double>(m_value), 15);
    case VarType::Date: return std::get<Date>(m_value).ToIsoString();
    case VarType::String: return std::get<std::string>(m_value);
    case VarType::Object: FailTypeMismatch();
    }
    FailTypeMismatch();
}

const std::string& Variant::StringValue() const {
    // Converts nothing, unlike ToString: the result refers to this variant's own text and is valid
    // only while that value stays in place.
    if (Type() != VarType::String) FailTypeMismatch();
    return std::get<std::string>(m_value);
}

Ptr<Unknown> Variant::ToObject() const {
    if (Type() == VarType::Object) return std::get<Ptr<Unknown>>(m_value);
    // Empty gives a null reference, as an Object variant holding none does; other types fail.
    if (Type() == VarType::Empty) return {};
    throw Error::Runtime(err::ObjectRequired);
}

std::string Variant::TypeName() const {
    // An object variant with a null reference has its own name, which the table lacks.
    if (Type() == VarType::Object && !std::get<Ptr<Unknown>>(m_value)) return "Nothing";
    return kTypeNames[static_cast<std::size_t>(Type())];
}

}  // namespace com
