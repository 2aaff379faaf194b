#pragma once
// Case-insensitive text as the runtime compares keys: Unicode-aware, so "Über" and "über" match.

#include <string>
#include <string_view>

namespace com {

// The lower-case form of UTF-8 text; bytes that are not valid UTF-8 pass through unchanged.
std::string FoldCase(std::string_view text);

// Compares two texts without regard to case: negative, zero or positive.
int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace com
