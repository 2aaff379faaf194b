#pragma once
// KeyIndex<T>: items by key, keys compared without regard to case, looked up without copies.
// The hasher is deliberately not noexcept: that makes the standard library keep each entry's hash,
// so rehashing and bucket walks do not fold the key text again.

#include "com/TextFold.h"

#include <string_view>
#include <unordered_map>

namespace controls {

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return com::NoCaseHash{}(text); }
};

// Keyed by a view of the item's own key text, which lives as long as the entry.
template <class T>
using KeyIndex = std::unordered_map<std::string_view, T*, KeyHash, com::NoCaseEqual>;

}  // namespace controls
