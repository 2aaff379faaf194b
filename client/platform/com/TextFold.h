#pragma once
// Case-insensitive text as the runtime compares keys: Unicode-aware, so "Über" and "über" match.

#include <cstddef>
#include <string>
#include <string_view>

namespace com {

// The lower-case form of UTF-8 text; bytes that are not valid UTF-8 pass through unchanged.
std::string FoldCase(std::string_view text);

// Compares two texts without regard to case: negative, zero or positive.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Hash and equality for containers keyed by text without regard to case; short ASCII text is
// folded on the stack, so a lookup allocates nothing. The hash is well mixed in all its bits, as
// open-addressing tables need.
struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept;
};
struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return EqualsNoCase(a, b); }
};

}  // namespace com
