#pragma once
// Whole numbers of a file into a 32-bit field: one outside the range is refused, never wrapped.

#include <cstdint>
#include <limits>
#include <string>

namespace outside::json {

// `fail(what)` raises the file's error at the number's place.
template <typename Number, typename Fail>
int32_t CheckedInt32(Number value, const Fail& fail) {
    bool outside = value > static_cast<Number>(std::numeric_limits<int32_t>::max());
    if constexpr (std::numeric_limits<Number>::is_signed)
        outside = outside || value < static_cast<Number>(std::numeric_limits<int32_t>::min());
    if (outside) fail("the number " + std::to_string(value) + " is out of the 32-bit range");
    return static_cast<int32_t>(value);
}

}  // namespace outside::json
