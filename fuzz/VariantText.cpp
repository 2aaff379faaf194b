// The conversions of a String variant: each gives a value or fails with a com::Error.
#include "FuzzInput.h"

#include "com/Error.h"
#include "com/Variant.h"

#include <cmath>
#include <optional>

namespace {
// Turns a com::Error into nullopt, so the checks below can compare failures as well as values; any
// other exception passes through and ends the run.
template <class F>
auto Converted(F convert) -> std::optional<decltype(convert())> {
    try {
        return convert();
    } catch (const com::Error&) {
        return std::nullopt;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const com::Variant text(fuzz::Text(data, size));
    const auto number = Converted([&] { return text.ToDouble(); });
    const auto truth = Converted([&] { return text.ToBool(); });
    const auto whole = Converted([&] { return text.ToLong(); });
    const auto date = Converted([&] { return com::Variant(text.ToDate()).ToString(); });
    FUZZ_CHECK(number.has_value() == truth.has_value());
    FUZZ_CHECK(!number || std::isfinite(*number));
    FUZZ_CHECK(!truth || *truth == (*number != 0));
    // An optional without a value never equals a number, so this also fails when the text converts
    // to a whole number but its double does not.
    FUZZ_CHECK(!whole || *whole == Converted([&] { return com::Variant(*number).ToLong(); }));
    // Holds one way only: a number need not be a date.
    FUZZ_CHECK(!date || number);
    return 0;
}
