#pragma once
// KeyIndex<T>: items by key, keys compared without regard to case, looked up without copies. An
// open-addressing table: one flat array of (key view, item) slots, so a large index costs no
// allocation per entry and a lookup touches few cache lines.

#include "com/TextFold.h"

#include <absl/container/flat_hash_map.h>

#include <string_view>

namespace controls {

// Keyed by a view of the item's own key text, which lives as long as the entry.
template <class T>
using KeyIndex = absl::flat_hash_map<std::string_view, T*, com::NoCaseHash, com::NoCaseEqual>;

}  // namespace controls
