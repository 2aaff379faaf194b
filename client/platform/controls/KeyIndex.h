#pragma once
// KeyIndex<T>: items by key, keys compared without regard to case, looked up without copies. An
// open-addressing table: one flat array of (key view, hash, item) slots, so a large index costs no
// allocation per entry and a lookup touches few cache lines. Each slot keeps its key's hash, so
// growing the table never reads the key texts again (in a large index they lie all over the heap).

#include "com/TextFold.h"

#include <absl/container/flat_hash_map.h>

#include <string_view>

namespace controls {

// A view of the item's own key text, which lives as long as the entry, with its hash.
struct HashedKey {
    HashedKey(std::string_view key) : text(key), hash(com::NoCaseHash{}(key)) {}  // implicit: keys are texts
    std::string_view text;
    std::size_t hash;
};

struct HashedKeyHash {
    using is_transparent = void;
    std::size_t operator()(const HashedKey& key) const noexcept { return key.hash; }
    std::size_t operator()(std::string_view key) const noexcept { return com::NoCaseHash{}(key); }
};

struct HashedKeyEqual {
    using is_transparent = void;
    bool operator()(const HashedKey& a, const HashedKey& b) const noexcept {
        return a.hash == b.hash && com::EqualsNoCase(a.text, b.text);
    }
    bool operator()(const HashedKey& a, std::string_view b) const noexcept { return com::EqualsNoCase(a.text, b); }
    bool operator()(std::string_view a, const HashedKey& b) const noexcept { return com::EqualsNoCase(a, b.text); }
};

template <class T>
using KeyIndex = absl::flat_hash_map<HashedKey, T*, HashedKeyHash, HashedKeyEqual>;

}  // namespace controls
